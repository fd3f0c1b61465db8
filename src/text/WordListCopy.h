#pragma once
// A ready-sorted copy of the deciphered word list, kept beside it ("mmwindex.idx.sorted"), so
// that a new process gets its word lists without deciphering, parsing and sorting: the DC
// list and the NODC list (folded words), each as its entries stand in the sorted list.
//
// The header names the enciphered file's size, modification time and CRC-32 and a digest of
// the password it was deciphered with; a copy that does not belong to the word list as it is
// now, or whose body fails its CRC-32 or its checks (word IDs within 1..number of words,
// words of word characters, entries in list order), is not used, and the caller writes it
// anew. The copy holds the words in the clear, so it is readable by its owner only, like the
// key file.
#include <QByteArray>
#include <QString>

class TSortStringList;

class TWordListCopy {
public:
    static QString FileName(const QString& AWordListPath);

    // Writes the copy for the enciphered bytes ACipher of AWordListPath: ADC and ANODC are
    // the sorted DC and NODC lists deciphered from them. Raises EFileError when it cannot be
    // written (the old copy then stays, and is found stale).
    static void Write(const QString& AWordListPath, const QByteArray& ACipher, const QByteArray& APassword,
                      const TSortStringList& ADC, const TSortStringList& ANODC);

    // Appends the DC (ANODC false) or NODC entries of the copy to ATarget (empty, unsorted),
    // in list order; false, with ATarget left empty, when the copy is missing, belongs to
    // other bytes or another password, or is damaged.
    static bool Read(const QString& AWordListPath, const QByteArray& ACipher, const QByteArray& APassword, bool ANODC,
                     TSortStringList& ATarget);
};
