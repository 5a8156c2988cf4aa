#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QSaveFile;
class QTemporaryFile;

// The file of one report in the USB directory. Its name is the first free
// one of ten and is taken at once by a hidden file of the same name, so a
// second save in the same second moves on to the next number; the content
// is written beside it, hidden, and moved onto the report's name only when
// complete, so a save that fails, is cancelled or is killed leaves no file
// that looks like a report. The hidden files a killed save left behind are
// removed by the next save.
class ReportFile final
{
public:
    ReportFile();
    ~ReportFile();
    ReportFile(const ReportFile &) = delete;
    ReportFile &operator=(const ReportFile &) = delete;

    // Takes the first of "<base>_0.<extension>" to "<base>_9.<extension>"
    // that the directory does not hold in any letter case; false when all
    // ten are taken.
    bool reserve(const QString &directory, const QString &baseName, const QString &extension);
    const QString &path() const { return m_path; }

    // The text content, written aside until commitText(); null when it
    // cannot be opened.
    QSaveFile *openText();
    bool commitText();

    // A file beside the report for the PDF writer; empty when none can be
    // made. commitWork() moves it onto the report's name when it holds
    // something.
    QString openWork();
    bool commitWork();
    // Whether the last bytes of the work file hold the marker: a writer
    // that ran out of room leaves its file cut short of its ending, and
    // says nothing of it.
    bool workEndsWith(const QByteArray &marker) const;

    // Removes the content written so far and the name taken.
    void discard();

private:
    // Gives the complete content the report's name; the hidden name is given
    // back.
    bool moveIntoPlace(const QString &complete);

    QString m_path;
    bool m_reserved = false;
    std::unique_ptr<QSaveFile> m_text;
    std::unique_ptr<QTemporaryFile> m_work;
};
