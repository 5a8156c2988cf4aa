/*
 * Saves one or more lists as a text, CSV or PDF report on the USB stick, in short steps so that
 * the screen keeps running. start() shows a progress popup, reserves the file and reads the models
 * in batches into m_rows, with the depth of each row at the same position in m_levels. Widths are
 * then worked out, except for CSV, and the rows are written step by step. The steps follow each
 * other through a zero timer and look at m_cancelled as they begin. Success, failure and
 * cancelling all end in endSave(), which deletes the object, so it must be created with new and
 * serves one save.
 */
#include "reports/SaveReport.h"

#include "core/DateTime.h"
#include "core/GlobalConstants.h"
#include "core/PanelConfiguration.h"
#include "core/SC_Timer.h"
#include "frontpanel/USBController.h"
#include "reports/PdfPageLayout.h"
#include "reports/PrintableModel.h"
#include "reports/ReportEnvironment.h"
#include "reports/ReportLines.h"
#include "widgets/FontRepository.h"
#include "session/Brands.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

namespace {

// The level of a column-title row.
constexpr int TitleLevel = -1;
// Counts top-level rows only; their children are read in the same step and come on top.
constexpr int RowsPerBatch = 100;
// The percentage the popup shows as a request to wait.
constexpr int UnknownProgress = -1;
// Limits the children taken from one parent, not the depth of the tree.
constexpr int MaxChildren = 10000;
constexpr int LayoutProgressRows = 100;
constexpr int PdfResolution = 300;
constexpr qreal PdfMarginMm = 14;
constexpr int PdfPointSize = 8;
// Lines a page gives to its page number and the blank after it, a section's
// title, and a framed column-title row.
constexpr int PageNumberLines = 2;
constexpr int SectionTitleLines = 1;
constexpr int FramedTitleLines = 3;
// The blank and the line a section without rows, or the end, adds.
constexpr int NoRecordsLines = 2;
constexpr int EndLines = 2;

QString valueText(const QVariant &value)
{
    // A plain string converts to a list of one part and is trimmed as well. The parts " Hall " and
    // "East" become "Hall East".
    if (!value.canConvert<QStringList>())
        return value.toString();
    static const QRegularExpression outerBlanks(QStringLiteral("^\\s+|\\s+$"));
    QStringList parts = value.toStringList();
    for (QString &part : parts)
        part.remove(outerBlanks);
    return parts.join(QLatin1Char(' '));
}

} // namespace

SaveReport::SaveReport(const QString &filePrefix, const QString &headerText, QSharedPointer<PrintableModel> model,
                       const HeaderFields &headerFields, QObject *parent, bool plainSeparator)
    : SaveReport(filePrefix, headerText, headerFields, parent, plainSeparator)
{
    addModel(std::move(model));
}

SaveReport::SaveReport(const QString &filePrefix, const QString &headerText, const HeaderFields &headerFields,
                       QObject *parent, bool plainSeparator)
    : QObject(parent)
    , m_filePrefix(filePrefix)
    , m_plainSeparator(plainSeparator)
    , m_stepTimer(SC_Timer::create(this))
{
    m_stepTimer->setSingleShot(true);
    connect(m_stepTimer, &SC_Timer::timeout, this, &SaveReport::runScheduledStep);
    // The order matters: chooseFormat() sets m_csv, which decides the quoting in the next two
    // calls, and buildHeader() uses the translated time label.
    chooseFormat();
    translateFixedTexts();
    buildHeader(headerText, headerFields);
}

SaveReport::~SaveReport()
{
    // A painter has to be ended while the printer it paints on still exists.
    if (m_painter.isActive())
        m_painter.end();
}

void SaveReport::chooseFormat()
{
    m_extension = QStringLiteral("pdf");
    m_separator = QStringLiteral(" | ");
    switch (PanelConfiguration::instance()->reportFormat()) {
    case PanelConfiguration::TextWithWhiteSpace:
        m_extension = QStringLiteral("txt");
        m_separator = QStringLiteral(", ");
        break;
    case PanelConfiguration::Text:
        m_extension = QStringLiteral("txt");
        break;
    case PanelConfiguration::Csv:
        m_extension = QStringLiteral("csv");
        m_separator = QStringLiteral(",");
        m_csv = true;
        break;
    // Every other format value becomes PDF, with the extension and separator set above.
    default:
        m_pdf = true;
        break;
    }
    // Overrides the separator of whichever format was chosen. CSV rows are not affected, as
    // csvRow() joins with its own comma.
    if (m_plainSeparator)
        m_separator = QStringLiteral(" ");
}

void SaveReport::translateFixedTexts()
{
    m_generatedAtText = QCoreApplication::translate("QObject", "_REPORT_GENERATED_AT_TIME_80_CHAR");
    m_endOfReportText = QCoreApplication::translate("QObject", "_END_OF_REPORT_80_CHAR");
    m_noRecordsText = QCoreApplication::translate("QObject", "_NO_RECORDS_TO_PRINT_80_CHAR");
    if (m_csv) {
        m_endOfReportText = ReportLines::quoted(m_endOfReportText);
        m_noRecordsText = ReportLines::quoted(m_noRecordsText);
    }
}

void SaveReport::buildHeader(const QString &headerText, const HeaderFields &headerFields)
{
    // The time is taken once, at construction, and serves both the header line and the file name.
    m_generatedAt = DateTime::panelDateTime();
    const QString time = DateTime::formatDateTime(m_generatedAt, QLatin1String(GlobalConstants::dateTimeFormat));
    // Split into single lines because openPdf() takes the number of header lines off each page's
    // room.
    const QStringList parts = headerText.split(ReportLines::LineEnd);
    // Both texts are put in with one arg() call, so a "%1" inside a label or value is left as it
    // is.
    const QString pattern = QStringLiteral("%1 %2");
    if (m_csv) {
        for (const QString &part : parts)
            m_headerLines << ReportLines::quoted(pattern.arg(part, QString()));
        for (const auto &field : headerFields)
            m_headerLines << ReportLines::quoted(pattern.arg(field.first, field.second));
        m_headerLines << ReportLines::quoted(pattern.arg(m_generatedAtText, time));
    } else {
        for (const QString &part : parts)
            m_headerLines << pattern.arg(part, QString());
        // Labels are padded to the longest one so that the values line up: with labels of 5 and 12
        // characters, both values begin at character 14.
        int labelWidth = m_generatedAtText.size();
        for (const auto &field : headerFields)
            labelWidth = qMax(labelWidth, field.first.size());
        for (const auto &field : headerFields)
            m_headerLines << pattern.arg(field.first.leftJustified(labelWidth), field.second);
        m_headerLines << pattern.arg(m_generatedAtText.leftJustified(labelWidth), time);
    }
    m_header = m_headerLines.join(ReportLines::LineEnd);
}

void SaveReport::addModel(QSharedPointer<PrintableModel> model)
{
    // Null sections are dropped here, and later code uses the entries of m_models without a check.
    // The item model inside a section may still be null.
    if (model)
        m_models << std::move(model);
}

void SaveReport::start(const QWidget *asker)
{
    if (m_running)
        return;
    m_running = true;
    ReportEnvironment *environment = ReportEnvironment::installed();
    if (!environment) {
        qWarning() << "SaveReport::start: no page stack to show the save on; nothing is saved";
        endSave();
        return;
    }
    auto *popup = new AUK_40048;
    // Connected before the popup is pushed and before the first check can fail, so no stage,
    // progress or failure is missed.
    connect(this, &SaveReport::saveProgress, popup, &AUK_40048::setPercentage);
    connect(this, &SaveReport::updateStage, popup, &AUK_40048::setStage);
    connect(this, &SaveReport::notifySuccess, popup, &AUK_40048::saveSuccess);
    connect(this, &SaveReport::notifyFailure, popup, &AUK_40048::saveFailure);
    connect(popup, &AUK_40048::cancelPressed, this, &SaveReport::cancel);
    m_popup = popup;
    // When the push fails the environment has already disposed of the popup, so it is not deleted
    // here.
    if (!(asker ? environment->pushFor(asker, popup) : environment->push(popup))) {
        qWarning() << "SaveReport::start: the progress popup cannot be shown; nothing is saved";
        endSave();
        return;
    }
    // The page that asked for the save: the popup stands on it (a wait popup
    // the screen put up first has made way for it), or waits for it.
    m_owner = environment->pageUnder(popup);
    // The file is reserved before any row is read, so a missing stick or a full set of names is
    // reported at once.
    const AUK_40048::eFailureType failure = prepareOutputFile();
    if (failure != AUK_40048::NoFailure) {
        fail(failure);
        return;
    }
    // One unreadable list fails the whole save, and fail() also gives back the file name just
    // reserved.
    if (!std::all_of(m_models.cbegin(), m_models.cend(), [](const auto &model) { return model->isReadable(); })) {
        fail(writeFailure());
        return;
    }
    countEntries();
    m_currentModel = 0;
    emit updateStage(AUK_40048::CollectingRows);
    emit saveProgress(0);
    m_steps = 0;
    // The first batch runs inside this call; the later ones come from the timer.
    extractEntriesFromModel();
}

AUK_40048::eFailureType SaveReport::prepareOutputFile()
{
    // A separator in the prefix would place the file in some other directory.
    if (m_filePrefix.contains(QDir::separator()))
        return AUK_40048::PrefixHoldsSeparator;
    // The folder stands for the panel's USB socket: with no stick in it,
    // nothing may look saved.
    m_directory = USBController::usbPath();
    if (m_directory.isEmpty() || !USBController::instance()->isStickPresent())
        return AUK_40048::NoDirectoryName;
    const QFileInfo directory(m_directory);
    if (!directory.exists() || !directory.isDir())
        return AUK_40048::NoDirectory;
    if (!directory.isWritable())
        return AUK_40048::DirectoryNotWritable;
    // Adds 14 digits of time to the prefix. ReportFile recognises leftovers by those digits
    // followed by the number, so its pattern and this format must change together.
    const QString baseName = m_filePrefix + m_generatedAt.toString(QStringLiteral("yyyyMMddhhmmss"));
    if (!m_file.reserve(m_directory, baseName, m_extension))
        return AUK_40048::NoFreeFileName;
    m_filePath = m_file.path();
    return AUK_40048::NoFailure;
}

void SaveReport::countEntries()
{
    m_rows.clear();
    m_levels.clear();
    m_sectionEnds.clear();
    m_sectionTitles.clear();
    m_sectionRowCounts.clear();
    m_totalTopLevelRows = 0;
    m_processed = 0;
    for (const QSharedPointer<PrintableModel> &model : qAsConst(m_models)) {
        // Rewound so that a section walked before starts from its first row again.
        model->nextRow = 0;
        // Counts only what the model has loaded so far; readRowsUpTo() adds the rows fetched
        // later.
        const int rows = model->model() ? model->model()->rowCount() : 0;
        m_sectionRowCounts << rows;
        m_totalTopLevelRows += rows;
        m_sectionTitles << model->title;
    }
}

void SaveReport::schedule(Step step)
{
    m_nextStep = step;
    // A zero timeout returns to the event loop first, which lets the popup repaint and a cancel
    // come in. Only one step can be pending, as a new one replaces m_nextStep.
    m_stepTimer->start(0);
}

void SaveReport::runScheduledStep()
{
    if (m_nextStep)
        (this->*m_nextStep)();
}

void SaveReport::cancel()
{
    // Only sets a flag: the running step finishes, and the next one cleans up from a known state.
    m_cancelled = true;
}

void SaveReport::extractEntriesFromModel()
{
    if (m_cancelled) {
        endCancelled();
        return;
    }
    ++m_steps;
    // collectBatch() moves m_currentModel on when a section is finished. Without any section this
    // is true at once and the report holds only its header, the no-records text and the end line.
    if (m_currentModel >= m_models.size()) {
        prepareReportContentForFormatting();
        return;
    }
    collectBatch(*m_models.at(m_currentModel));
    schedule(&SaveReport::extractEntriesFromModel);
}

void SaveReport::collectBatch(PrintableModel &model)
{
    const QList<int> roles = model.roles();
    // nextRow is 0 only in a section's first batch, so the title row is added once, even for a
    // section without rows.
    if (model.nextRow == 0 && model.printTitleRow()) {
        QStringList titles;
        for (int role : roles)
            titles << model.roleTitle(role).trimmed();
        m_rows << titles;
        m_levels << TitleLevel;
    }
    QAbstractItemModel *items = model.model().data();
    // The rows counted at the start and those read since: a list that grows
    // meanwhile is saved as it was, one that shrinks gives empty rows.
    const bool moreToRead = readRowsUpTo(items, model.nextRow + RowsPerBatch);
    const int rowCount = m_sectionRowCounts.value(m_currentModel);
    // A section of 250 loaded rows is read up to 100, then 200, then 250; the third batch no
    // longer ends below the row count and closes the section.
    const int end = qMin(rowCount, model.nextRow + RowsPerBatch);
    for (int row = model.nextRow; row < end; ++row)
        appendTree(roles, items && items->hasIndex(row, 0) ? items->index(row, 0) : QModelIndex(), 0);
    m_processed += end - model.nextRow;
    // The share counts top-level rows, not their children, because only those are known
    // beforehand.
    if (m_totalTopLevelRows > 0)
        emit saveProgress(rowCountsKnown() ? m_processed * 100 / m_totalTopLevelRows : UnknownProgress);
    if (end < rowCount || moreToRead) {
        model.nextRow = end;
        return;
    }
    model.nextRow = rowCount;
    ++m_currentModel;
    m_totalRows = m_rows.size();
    // Running ends over all collected rows, titles and children included: sections of 3 and 5 rows
    // give 3 and 8. modelOfRow() and computeLayout() find the sections from these.
    m_sectionEnds << m_totalRows;
}

// A model that reads its rows as they are asked for (a query over the event
// log, which holds tens of thousands) is read a batch at a time as well:
// reading it whole at the start held the screen thread, a live fire waiting
// behind it. Only the rows read this way are added to its count.
bool SaveReport::readRowsUpTo(QAbstractItemModel *items, int rows)
{
    int &counted = m_sectionRowCounts[m_currentModel];
    while (items && items->canFetchMore(QModelIndex())) {
        // True means that enough rows are loaded for this batch and the model still has more. A
        // model that hands over 256 rows at a time is not asked again until the batch that needs
        // 300.
        if (counted >= rows)
            return true;
        const int before = items->rowCount();
        items->fetchMore(QModelIndex());
        const int read = items->rowCount() - before;
        // A model that promises more but delivers nothing would otherwise keep this loop going for
        // good.
        if (read <= 0)
            return false;
        counted += read;
        m_totalTopLevelRows += read;
    }
    return false;
}

// Until every model has read its rows, a share of them would say nothing.
bool SaveReport::rowCountsKnown() const
{
    // Starts at the current section, as the ones before it have been read to their end.
    return std::none_of(m_models.cbegin() + m_currentModel, m_models.cend(), [](const auto &model) {
        return model->model() && model->model()->canFetchMore(QModelIndex());
    });
}

void SaveReport::appendTree(const QList<int> &roles, const QModelIndex &index, int level)
{
    // Each row is followed at once by its children, one level deeper, so the flat list keeps the
    // order of the tree.
    m_rows << rowTexts(roles, index);
    m_levels << level;
    // A row that has disappeared since the count still adds a line of empty texts, but its index
    // has no model to ask for children.
    if (!index.isValid())
        return;
    const QAbstractItemModel *items = index.model();
    for (int child = 0; child < MaxChildren && items->hasIndex(child, 0, index); ++child)
        appendTree(roles, items->index(child, 0, index), level + 1);
}

QStringList SaveReport::rowTexts(const QList<int> &roles, const QModelIndex &index)
{
    QStringList texts;
    texts.reserve(roles.size());
    // An invalid index gives one empty text for each role, so the row keeps its number of columns.
    for (int role : roles)
        texts << (index.isValid() ? valueText(index.data(role)).trimmed() : QString());
    return texts;
}

void SaveReport::prepareReportContentForFormatting()
{
    if (m_cancelled) {
        endCancelled();
        return;
    }
    // CSV needs no widths; textLine() then gets an empty list of them and does not use it.
    if (!m_csv) {
        emit updateStage(AUK_40048::ComputingLayout);
        emit saveProgress(0);
        m_steps = 0;
        computeLayout();
    }
    emit updateStage(AUK_40048::WritingFile);
    emit saveProgress(0);
    m_steps = 0;
    m_written = 0;
    // The open functions report their own failure through fail(), so nothing is left to do here
    // when they return false.
    if (m_pdf) {
        if (openPdf())
            printContentToPdfFile();
    } else if (openTextFile()) {
        if (m_csv)
            printContentToCsvFile();
        else
            printContentToTxtFile();
    }
}

void SaveReport::computeLayout()
{
    m_processed = 0;
    // Twice the rows, because both passes below count each row: with 500 rows the base is 1000,
    // and 300 counted rows show as 30 percent.
    const int base = 2 * m_totalRows;
    const auto countRow = [this, base] {
        ++m_processed;
        if (m_processed % LayoutProgressRows == 0 && base > 0)
            emit saveProgress(m_processed * 100 / base);
    };
    m_columnWidths = QVector<QVector<int>>(m_sectionEnds.size());
    m_lineWidth = 0;
    int begin = 0;
    for (int section = 0; section < m_sectionEnds.size(); ++section) {
        const int end = m_sectionEnds.at(section);
        // A section without a single collected row keeps an empty list of widths.
        if (end <= begin)
            continue;
        QVector<int> widths(m_rows.at(begin).size(), 0);
        for (int row = begin; row < end; ++row) {
            const QStringList &texts = m_rows.at(row);
            for (int column = 0; column < qMin(widths.size(), texts.size()); ++column)
                widths[column] = qMax(widths.at(column), texts.at(column).size());
            countRow();
        }
        // Starting at 0 keeps the title row's level of -1 from narrowing the line.
        int deepest = 0;
        for (int row = begin; row < end; ++row) {
            deepest = qMax(deepest, m_levels.at(row));
            countRow();
        }
        // Widths 3 and 10, a separator of 3 and one level of children give 4 + 6 + 13 = 23. The 4
        // has to match the blanks per level that ReportLines puts before a row.
        int lineWidth = 4 * deepest;
        for (int width : qAsConst(widths))
            lineWidth += width + m_separator.size();
        // The widest section sets the length of the title rules in all sections, and for a PDF the
        // paper too.
        m_lineWidth = qMax(m_lineWidth, lineWidth);
        m_columnWidths[section] = widths;
        begin = end;
    }
}

int SaveReport::modelOfRow(int row) const
{
    // The first end beyond the row names its section: with ends 3 and 8, row 2 is in section 0 and
    // row 3 in section 1. Sections without collected rows repeat the end before them and are
    // skipped.
    return int(std::upper_bound(m_sectionEnds.cbegin(), m_sectionEnds.cend(), row) - m_sectionEnds.cbegin());
}

void SaveReport::emitWritingProgress()
{
    if (m_totalRows > 0)
        emit saveProgress((m_totalRows - rowsLeft()) * 100 / m_totalRows);
}

bool SaveReport::openTextFile()
{
    // A borrowed pointer: m_file owns the file and destroys it on commit or discard.
    m_textFile = m_file.openText();
    if (!m_textFile) {
        fail(AUK_40048::TextWriteFailed);
        return false;
    }
    m_stream.setDevice(m_textFile);
    m_stream.setCodec("UTF-8");
    // The mark goes out ahead of the first chunk and tells a reader that the bytes are UTF-8.
    m_stream.setGenerateByteOrderMark(true);
    return true;
}

void SaveReport::printContentToTxtFile()
{
    writeTextStep(m_txtRowsPerStep, &SaveReport::printContentToTxtFile);
}

void SaveReport::printContentToCsvFile()
{
    writeTextStep(m_csvRowsPerStep, &SaveReport::printContentToCsvFile);
}

void SaveReport::writeTextStep(int rowsPerStep, Step self)
{
    if (m_cancelled) {
        m_file.discard();
        endCancelled();
        return;
    }
    if (!m_textFile || !m_textFile->isOpen() || !m_textFile->isWritable()) {
        fail(AUK_40048::TextFileNotWritable);
        return;
    }
    QString chunk;
    // No step has been counted yet, so this is the first chunk and the only one to carry the
    // header.
    if (m_steps == 0) {
        chunk = m_header + ReportLines::LineEnd;
        // A report without a single row still says so.
        if (m_rows.isEmpty())
            chunk += m_noRecordsText + ReportLines::LineEnd;
    }
    // The end line gets a step of its own after the last rows: at 100 rows a step, 250 rows take
    // three steps and a fourth ends the file. Without rows, the header, the notice and the end
    // line go out together.
    const bool ending = rowsLeft() == 0;
    if (ending) {
        chunk += m_endOfReportText + ReportLines::LineEnd;
    } else {
        ++m_steps;
        const int end = qMin(m_rows.size(), m_written + rowsPerStep);
        for (int row = m_written; row < end; ++row)
            chunk += textLine(row);
        m_written = end;
    }
    m_stream << chunk;
    // Empties the stream's buffer into the file; the file's own flush in the test below passes it
    // on. A write error then shows in the step that caused it.
    m_stream.flush();
    if (m_stream.status() != QTextStream::Ok || m_textFile->error() != QFileDevice::NoError || !m_textFile->flush()) {
        fail(AUK_40048::TextWriteFailed);
        return;
    }
    if (ending) {
        finishTextFile();
        return;
    }
    if (rowsLeft() > 0)
        emitWritingProgress();
    schedule(self);
}

QString SaveReport::textLine(int row) const
{
    const QStringList &texts = m_rows.at(row);
    const int level = m_levels.at(row);
    const int model = modelOfRow(row);
    const QVector<int> widths = m_columnWidths.value(model);
    if (level != TitleLevel) {
        return m_csv ? ReportLines::csvRow(texts)
                     : ReportLines::indented(ReportLines::textRow(texts, widths, m_separator), level);
    }
    // A section's title is printed together with its column-title row, so a list without such a
    // row shows no title.
    const QString title = m_sectionTitles.value(model);
    const QString block = title.isEmpty() ? QString() : sectionTitleBlock(title);
    return block
           + (m_csv ? ReportLines::csvRow(texts).toUpper()
                    : ReportLines::framedTitleRow(texts, widths, m_separator, m_lineWidth));
}

QString SaveReport::sectionTitleBlock(const QString &title) const
{
    if (m_csv)
        return ReportLines::quoted(title) + ReportLines::LineEnd;
    // A PDF page already has a blank line after its page number, so only the text format puts one
    // before the title.
    if (m_pdf)
        return title + ReportLines::LineEnd;
    return ReportLines::LineEnd + title + ReportLines::LineEnd;
}

void SaveReport::finishTextFile()
{
    // The stream lets go of the file first, because commitText() destroys it.
    m_stream.setDevice(nullptr);
    m_textFile = nullptr;
    if (!m_file.commitText()) {
        fail(AUK_40048::TextWriteFailed);
        return;
    }
    // The header alone makes the file longer than nothing, so an empty one counts as a failed
    // write.
    finish(QFileInfo(m_filePath).size() > 0 ? AUK_40048::NoFailure : AUK_40048::TextWriteFailed);
}

bool SaveReport::openPdf()
{
    const PdfPageLayout layout = PdfPageLayout::forLineWidth(m_lineWidth);
    if (!layout.fits) {
        fail(AUK_40048::LineTooLong);
        return false;
    }
    const QString work = m_file.openWork();
    if (work.isEmpty()) {
        fail(AUK_40048::PainterNotStarted);
        return false;
    }
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setResolution(PdfResolution);
    // ExactMatch keeps the computed size, which may be far longer than A4, from being swapped for
    // a similar standard paper.
    m_printer->setPageSize(QPageSize(layout.paper, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    m_printer->setPageOrientation(layout.orientation);
    m_printer->setPageMargins(QMarginsF(PdfMarginMm, PdfMarginMm, PdfMarginMm, PdfMarginMm), QPageLayout::Millimeter);
    m_printer->setOutputFileName(work);
    const bool saltmarsh = ReportEnvironment::installed() && ReportEnvironment::installed()->brand() == SaltmarshBrand;
    m_printer->setCreator(QStringLiteral("%1 GUI v%2")
                              .arg(saltmarsh ? QStringLiteral("Saltmarsh") : QStringLiteral("Vornish"),
                                   QLatin1String(GlobalConstants::engineVersion)));
    if (!m_painter.begin(m_printer.get())) {
        fail(AUK_40048::PainterNotStarted);
        return false;
    }
    QFont font = FontRepository::instance()->mono16();
    font.setPointSize(PdfPointSize);
    m_document.setDefaultFont(font);
    // The text begins at the printable area's corner, as the lines per page
    // assume.
    m_document.setDocumentMargin(0);
    m_document.documentLayout()->setPaintDevice(m_printer.get());
    // At least one data line, however long the header.
    m_linesPerPage =
        qMax(1, layout.linesPerPage - m_headerLines.size() - PageNumberLines - SectionTitleLines - FramedTitleLines);
    // Needs m_linesPerPage, and must come before the first page because each page prints the
    // total. A4 upright with 4 header lines leaves 82 - 4 - 2 - 1 - 3 = 72 data lines a page.
    m_totalPages = countPages();
    m_pageNumber = 0;
    return true;
}

// Pages are counted by filling them as the writer will, so the total holds
// for child rows, title rows, empty sections and an end line that needs a
// page of its own.
int SaveReport::countPages()
{
    int pages = 0;
    int row = 0;
    SectionContext section;
    PageFill last;
    while (row < m_rows.size()) {
        // Only counts: without text the section titles are neither built nor stored.
        last = fillPage(row, section, false);
        row += last.rows;
        ++pages;
    }
    // With 72 lines a page, 70 rows leave the two lines the ending needs, while 71 rows leave one
    // and cost another page. A report without rows still has one page.
    if (pages == 0 || last.roomLeft < EndLines)
        ++pages;
    return pages;
}

SaveReport::PageFill SaveReport::fillPage(int firstRow, SectionContext &section, bool withText) const
{
    PageFill fill;
    fill.roomLeft = m_linesPerPage;
    int row = firstRow;
    // A page that begins in the middle of a section repeats the title and column titles that an
    // earlier call left in the section context, so pages must be filled in order.
    if (withText && row < m_rows.size() && m_levels.at(row) != TitleLevel) {
        if (!section.title.isEmpty())
            fill.text += sectionTitleBlock(section.title);
        fill.text += section.titleRow;
    }
    while (row < m_rows.size()) {
        if (m_levels.at(row) == TitleLevel) {
            // Every section begins on a page of its own.
            if (row > firstRow)
                break;
            const int model = modelOfRow(row);
            if (withText) {
                section.title = m_sectionTitles.value(model);
                section.titleRow =
                    ReportLines::framedTitleRow(m_rows.at(row), m_columnWidths.value(model), m_separator, m_lineWidth);
                if (!section.title.isEmpty())
                    fill.text += sectionTitleBlock(section.title);
                fill.text += section.titleRow;
            }
            // Title lines take nothing from the room, since openPdf() has already set them aside
            // for each page.
            fill.roomLeft = m_linesPerPage;
            if (m_sectionRowCounts.value(model) == 0) {
                if (withText)
                    fill.text += ReportLines::LineEnd + m_noRecordsText + ReportLines::LineEnd;
                fill.roomLeft -= NoRecordsLines;
            }
            ++row;
            continue;
        }
        if (withText)
            fill.text += textLine(row);
        ++row;
        if (--fill.roomLeft <= 0)
            break;
    }
    // Includes title rows, so the caller can add it to its position in m_rows.
    fill.rows = row - firstRow;
    return fill;
}

QString SaveReport::pageStart(int pageNumber) const
{
    // The page number and the blank after it are the two lines PageNumberLines stands for; a
    // change here needs that constant changed too.
    return m_header + ReportLines::LineEnd + QStringLiteral("Page %1 of %2").arg(pageNumber).arg(m_totalPages)
           + ReportLines::LineEnd + ReportLines::LineEnd;
}

void SaveReport::printContentToPdfFile()
{
    if (m_cancelled) {
        abandonPdf();
        endCancelled();
        return;
    }
    if (!m_printer || !m_printer->isValid() || m_printer->printerState() != QPrinter::Active) {
        fail(AUK_40048::PrinterNotActive);
        return;
    }
    ++m_steps;
    ++m_pageNumber;
    const PageFill fill = fillPage(m_written, m_section, true);
    QString text = pageStart(m_pageNumber) + fill.text;
    if (m_rows.isEmpty())
        text += ReportLines::LineEnd + m_noRecordsText + ReportLines::LineEnd;
    m_written += fill.rows;
    // A page without rows takes the ending whatever its room. With a long header that leaves one
    // line a page, the ending's two lines would otherwise never fit and pages would be added
    // without end.
    const bool endFits = fill.roomLeft >= EndLines || fill.rows == 0;
    if (rowsLeft() > 0 || !endFits) {
        if (rowsLeft() > 0)
            emitWritingProgress();
        // Starts the next page as well, which the step scheduled below will fill.
        if (!printPage(text, true)) {
            fail(AUK_40048::PdfPageFailed);
            return;
        }
        schedule(&SaveReport::printContentToPdfFile);
        return;
    }
    text += ReportLines::LineEnd + m_endOfReportText + ReportLines::LineEnd;
    printPage(text, false);
    finishPdf();
}

bool SaveReport::printPage(const QString &text, bool newPageAfter)
{
    // The text is built with CR LF, of which the document needs only the LF to break a line.
    m_document.setPlainText(QString(text).remove(QLatin1Char('\r')));
    m_document.drawContents(&m_painter);
    return !newPageAfter || m_printer->newPage();
}

void SaveReport::finishPdf()
{
    // Ending the painter completes the PDF, so it comes before the checks of the file.
    m_painter.end();
    // Read now, because releasePrinter() destroys the printer.
    const bool idle = m_printer->printerState() == QPrinter::Idle;
    releasePrinter();
    // The closing marker shows that the file was written to its end; only then does it get the
    // report's name.
    if (!idle || !m_file.workEndsWith(QByteArrayLiteral("%%EOF")) || !m_file.commitWork()) {
        fail(AUK_40048::PdfPageFailed);
        return;
    }
    finish(AUK_40048::NoFailure);
}

void SaveReport::abandonPdf()
{
    // The job is aborted before the painter is ended, while it is still active.
    if (m_printer && m_printer->printerState() == QPrinter::Active)
        m_printer->abort();
    if (m_painter.isActive())
        m_painter.end();
    releasePrinter();
    m_file.discard();
}

void SaveReport::releasePrinter()
{
    // The document's layout holds a plain pointer to the printer and must drop it before the
    // printer is destroyed.
    m_document.documentLayout()->setPaintDevice(nullptr);
    m_printer.reset();
}

AUK_40048::eFailureType SaveReport::writeFailure() const
{
    return m_pdf ? AUK_40048::PdfPageFailed : AUK_40048::TextWriteFailed;
}

void SaveReport::fail(AUK_40048::eFailureType failure)
{
    // The printer exists only between openPdf() and releasePrinter(), so text saves and earlier
    // failures skip this.
    if (m_printer)
        abandonPdf();
    // Detached before discard() destroys the file under the stream. discard() itself may run twice
    // or before a name was reserved, as it checks what it holds.
    m_stream.setDevice(nullptr);
    m_textFile = nullptr;
    m_file.discard();
    finish(failure);
}

void SaveReport::finish(AUK_40048::eFailureType failure)
{
    ReportEnvironment *environment = ReportEnvironment::installed();
    // The progress popup shows the result wherever it stands: on top, under
    // a page opened over it, or held with the page that asked, where the
    // operator finds it on coming back. Once it is gone (a fire swept it
    // away with the page that asked, or another popup took its place) a
    // popup of its own waits for that page, so the result never covers a
    // fire screen.
    if (m_popup && environment && environment->keeps(m_popup)) {
        if (failure != AUK_40048::NoFailure)
            emit notifyFailure(failure);
        else
            emit notifySuccess(m_filePath);
    } else if (environment) {
        // This popup is given the result when it is made, as it is not connected to the signals.
        environment->pushFor(m_owner, new AUK_40048(failure, m_filePath));
    }
    endSave();
}

void SaveReport::endCancelled()
{
    // Cancelling goes past finish(), so no result is reported, and the collected rows are released
    // at once.
    m_file.discard();
    m_rows.clear();
    m_levels.clear();
    endSave();
}

void SaveReport::endSave()
{
    m_running = false;
    // Deferred because this runs inside the object's own steps, whose callers still have to return
    // through it.
    deleteLater();
}
