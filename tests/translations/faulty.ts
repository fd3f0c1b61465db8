<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TSample</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Not yet translated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gone from the sources</source>
        <translation type="vanished">Nicht mehr da</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Kann &quot;%1&quot; nicht öffnen</translation>
    </message>
    <message>
        <source>&lt;p&gt;No remedy is named &quot;%1&quot;.&lt;/p&gt;</source>
        <translation>Keine Arznei heißt &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Beenden</translation>
    </message>
    <message numerus="yes">
        <source>%n hit(s)</source>
        <translation>
            <numerusform>%n Treffer</numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
