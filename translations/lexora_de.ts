<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TComparePane</name>
    <message>
        <source>Compare this remedy across books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare remedies section by section...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symptom-by-remedy table of the open pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a remedy in the tree, or a result group or hit of a remedy, to compare it across books.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
