/*
 * Builds a fixed-size pane with a title, an upper box of counters, a lower box for messages and a
 * text at the bottom, and keeps the counters current. A counter row is first defined with
 * setMessage() and then written through setCounterText() or setCounterNumber(); the stored rows
 * and the table cells change together, and refreshCounters() then decides between the table and an
 * icon. panelConnected() replaces the counters with a link icon while the panel is away, blinking
 * on a timer if there is no backup. Mouse events on a table given to forwardTouches() are handled
 * as the pane's own.
 */
#include "widgets/AUK_90004Base.h"

#include "core/SC_Timer.h"
#include "widgets/FontRepository.h"
#include "widgets/InfoBoxDelegate.h"
#include "widgets/PaletteRepository.h"
#include "widgets/ShownTextLog.h"
#include "widgets/TextFit.h"

#include <QDebug>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTableWidget>

#include <algorithm>

namespace {

constexpr int kBlinkMs = 500;
constexpr int kRowHeight = 20;
const char kFourLinesBox[] = "../resources/Buttons/AUK_80023_info_pane_4lines.png";

struct ColumnWidths
{
    int label;
    int value;
};

// The index is the type given to setBoxType(). The last entry leaves the value column no width, so
// the label has the table to itself.
const ColumnWidths kBoxTypes[] = {{86, 80}, {116, 50}, {108, 60}, {136, 30}, {170, 0}};

// An empty value matches as well, and an empty list counts as all zero. "0000" passes; "0010" or
// any other text does not.
bool isAllZero(const QList<QPair<QString, QString>> &rows)
{
    static const QRegularExpression zeros(QStringLiteral("^(0)*$"));
    for (const auto &row : rows) {
        if (!zeros.match(row.second).hasMatch())
            return false;
    }
    return true;
}

int itemKind(const QTableWidget *table, int row)
{
    const QTableWidgetItem *item = table->item(row, 0);
    return item ? item->type() : AUK_90004Base::LabelAndCount;
}

// Defining a row pads the rows above it with placeholders; only a row
// given a kind of its own was defined.
bool isDefined(const QTableWidget *table, int row)
{
    const QTableWidgetItem *item = table->item(row, 0);
    return item && item->type() >= AUK_90004Base::LabelAndCount && item->type() <= AUK_90004Base::LabelOnly;
}

// The kind travels as the item's type, which Qt fixes at construction, so a row changes its kind
// only by getting new items. The table owns the item once setItem() has taken it and deletes the
// one it replaces.
QTableWidgetItem *cell(const QString &text, int kind, Qt::Alignment alignment)
{
    auto *item = new QTableWidgetItem(text, kind);
    item->setTextAlignment(int(alignment | Qt::AlignVCenter));
    item->setFont(FontRepository::instance()->bold18());
    return item;
}

} // namespace

AUK_90004Base::AUK_90004Base(QWidget *parent, int buttonType)
    : BaseButton(parent, buttonType, 0)
    , m_countersDelegate(new InfoBoxDelegate(this))
    , m_messagesDelegate(new InfoBoxDelegate(this))
    , m_panelLinkIcon(QStringLiteral("../resources/icons/AUK_80055_Panel_link.png"))
    , m_noFaultsIcon(QStringLiteral("../resources/icons/AUK_80145_no_faults.png"))
    , m_blinkTimer(SC_Timer::create(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AUK_90004Base"));
    setFixedSize(210, 338);
    setEnabled(true);
    setLight(false);
    const PaletteRepository *palettes = PaletteRepository::instance();
    const FontRepository *fonts = FontRepository::instance();
    setPalette(palettes->greyPalette());

    // Created bottom to top.
    m_title = label("title", QRect(10, 10, 188, 20));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(fonts->bold18());
    m_title->setPalette(palettes->whiteTextPalette());
    m_box2 = label("box2", QRect(11, 133, 188, 122));
    m_box2->setPixmap(QPixmap(QStringLiteral("../resources/Buttons/AUK_80024_info_pane_5lines.png")));
    m_messagesTableWidget = new QTableWidget(this);
    m_messagesTableWidget->setObjectName(QStringLiteral("messagesTableWidget"));
    m_messagesTableWidget->setGeometry(21, 143, 168, 102);
    m_messagesTableWidget->setFixedSize(168, 102);
    configureTable(m_messagesTableWidget, 5, 1);
    m_messagesTableWidget->setColumnWidth(0, 168);
    m_messagesLabel = label("messagesLabel", QRect(21, 143, 168, 102));
    m_messagesLabel->setPixmap(QPixmap(QStringLiteral("../resources/icons/AUK_80146_no_messages.png")));
    m_messagesLabel->setAlignment(Qt::AlignCenter);
    m_box1 = label("box1", QRect(11, 33, 188, 98));
    m_box1->setPixmap(QPixmap(QLatin1String(kFourLinesBox)));
    m_countersTableWidget = new QTableWidget(this);
    m_countersTableWidget->setObjectName(QStringLiteral("countersTableWidget"));
    m_countersTableWidget->setGeometry(21, 42, 168, 80);
    // Equal minimum and maximum widths pin the width, while the height may move between 80 and 220
    // for setTallCountersBox().
    m_countersTableWidget->setMinimumSize(168, 80);
    m_countersTableWidget->setMaximumSize(168, 220);
    configureTable(m_countersTableWidget, 10, 2);
    m_countersTableWidget->setWordWrap(true);
    // Needs the two columns that configureTable() has just made.
    setBoxType(1);
    m_counterLabel = label("counterLabel", QRect(21, 48, 168, 78));
    m_counterLabel->setMinimumSize(168, 78);
    m_counterLabel->setMaximumSize(168, 218);
    m_counterLabel->setPixmap(m_noFaultsIcon);
    m_counterLabel->setAlignment(Qt::AlignCenter);
    m_counterLabel->setWordWrap(true);
    m_counterLabel->setFont(fonts->bold15());
    m_labelText = label("labelText", QRect(12, 257, 186, 71));
    m_labelText->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    m_labelText->setWordWrap(true);
    m_labelText->setFont(fonts->normal15());
    m_labelText->setPalette(palettes->whiteTextPalette());
    // The text changes by itself as events come (the home screen's latest
    // event), with no hand on the panel: the log says what it shows, empty
    // too, so whoever follows the log (the demo's terminal, for its
    // pictures) knows that the screen changed.
    new ShownTextLog(QStringLiteral("AUK_90004Base"), {{QStringLiteral("text"), m_labelText}}, this);

    m_countersTableWidget->setItemDelegate(m_countersDelegate);
    // No row is defined yet, and an empty list counts as all zero, so the zero icon shows from the
    // start if it is in use.
    refreshCounters(m_counters, m_counterLabel, m_countersTableWidget, m_useCountersZeroIcon);
    QPalette white = m_countersTableWidget->palette();
    white.setColor(QPalette::Base, PaletteRepository::white());
    m_countersTableWidget->setPalette(white);
    m_countersTableWidget->setAutoFillBackground(true);
    forwardTouches(m_countersTableWidget);

    m_blinkTimer->setInterval(kBlinkMs);
    connect(m_blinkTimer, &SC_Timer::timeout, this, &AUK_90004Base::m_timerExpired);
}

AUK_90004Base::~AUK_90004Base() = default;

QLabel *AUK_90004Base::label(const char *name, const QRect &rect)
{
    auto *created = new QLabel(this);
    created->setObjectName(QLatin1String(name));
    created->setGeometry(rect);
    return created;
}

void AUK_90004Base::configureTable(QTableWidget *table, int rows, int columns)
{
    // The font first: a later font change would reset the row height.
    table->setFont(FontRepository::instance()->bold18());
    table->setRowCount(rows);
    table->setColumnCount(columns);
    table->setFrameShape(QFrame::NoFrame);
    table->setShowGrid(false);
    table->horizontalHeader()->setVisible(false);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setHighlightSections(false);
    table->verticalHeader()->setHighlightSections(false);
    // The minimum first: a default below it would not take.
    table->verticalHeader()->setMinimumSectionSize(kRowHeight);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table->horizontalHeader()->setMinimumSectionSize(0);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setAutoScroll(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->setDropIndicatorShown(false);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setTextElideMode(Qt::ElideNone);
    table->setCornerButtonEnabled(false);
}

// Mouse events over the cells go to the viewport and not to the table itself, so both need the
// filter. Qt runs the filter installed last first, which puts the pane ahead of the table's own
// handling.
void AUK_90004Base::forwardTouches(QTableWidget *table)
{
    table->installEventFilter(this);
    table->viewport()->installEventFilter(this);
}

// The whole text as it was set, even when the label shows a shortened form.
QString AUK_90004Base::text() const
{
    return m_text;
}

// The text may be several lines, as the home screen's event: address, zone,
// point and event name. A long name that wrapped would push the first and
// last lines out of the box, so when the wrapped text does not fit, each line
// keeps to one row, cut short with "…": the address and the event's name
// stay in sight.
void AUK_90004Base::setText(const QString &text)
{
    m_text = text;
    const QFont font = m_labelText->font();
    const QSize room = m_labelText->contentsRect().size();
    m_labelText->setText(TextFit::wrapFits(font, text, room) ? text : TextFit::elided(text, font, room.width()));
}

// The label is made on the first call and reused afterwards. Being the youngest child at that
// moment, it lies above the lower box and its contents. A child added to a pane already on screen
// stays hidden until shown, hence the show().
void AUK_90004Base::setNoteText(const QString &text)
{
    if (!m_noteLabel) {
        m_noteLabel = label("noteLabel", QRect(12, 137, 186, 116));
        m_noteLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_noteLabel->setWordWrap(true);
        m_noteLabel->setFont(FontRepository::instance()->normal15());
        m_noteLabel->setPalette(PaletteRepository::instance()->whiteTextPalette());
    }
    m_noteLabel->setText(text);
    m_noteLabel->show();
}

QString AUK_90004Base::title() const
{
    return m_title->text();
}

void AUK_90004Base::setTitle(const QString &title)
{
    m_title->setText(title);
}

void AUK_90004Base::setUseCountersZeroIcon(bool use)
{
    m_useCountersZeroIcon = use;
    refreshCounters(m_counters, m_counterLabel, m_countersTableWidget, m_useCountersZeroIcon);
}

// isVisible() is also false while the pane or one of its ancestors is hidden, so this tells what
// is on screen and not just what setCountersVisible() last asked for.
bool AUK_90004Base::countersVisible() const
{
    return m_box1->isVisible();
}

void AUK_90004Base::setCountersVisible(bool visible)
{
    if (visible) {
        m_box1->show();
        // Table and icon are not both shown: the refresh picks the one that fits the present
        // counts.
        refreshCounters(m_counters, m_counterLabel, m_countersTableWidget, m_useCountersZeroIcon);
        return;
    }
    m_box1->hide();
    m_countersTableWidget->hide();
    m_counterLabel->hide();
}

bool AUK_90004Base::messagesVisible() const
{
    return m_box2->isVisible();
}

// Showing brings back the box alone. Whether the list or the label belongs in it depends on the
// messages, which AUK_90004::updateMessagesVisibility() looks at.
void AUK_90004Base::setMessagesVisible(bool visible)
{
    m_box2->setVisible(visible);
    if (!visible) {
        m_messagesTableWidget->hide();
        m_messagesLabel->hide();
    }
}

void AUK_90004Base::setTallCountersBox(bool tall)
{
    m_tallCountersBox = tall;
    const QPixmap box(tall ? QStringLiteral("../resources/Buttons/AUK_80140_info_pane_large.png")
                           : QLatin1String(kFourLinesBox));
    m_box1->setPixmap(box);
    m_box1->resize(box.size());
    // The size limits from the constructor still apply. A box 200 pixels high gives a table of 180
    // and a label of 178, but the table never gets lower than 80 or higher than 220.
    m_countersTableWidget->resize(m_countersTableWidget->width(), box.height() - 20);
    m_counterLabel->resize(m_counterLabel->width(), box.height() - 22);
}

bool AUK_90004Base::isRowInTable(const char *where, const QTableWidget *table, int row)
{
    if (row >= 0 && row < table->rowCount())
        return true;
    qWarning() << where << "no row" << row << "in a table of" << table->rowCount();
    return false;
}

// Gives a row its label and kind and sets its value back to "0". Defining row 3 first appends four
// entries and fills only the last; rows 0 to 2 get no cells, so isDefined() keeps refusing them
// until they are defined themselves.
void AUK_90004Base::defineRow(QTableWidget *table, Rows &rows, int row, const QString &label, int kind)
{
    if (!isRowInTable("AUK_90004Base::setMessage", table, row))
        return;
    while (rows.size() <= row)
        rows.append({QString(), QStringLiteral("0")});
    rows[row] = {label, QStringLiteral("0")};
    // A CountWhenNotZero row starts with both cells blank because its count is zero, and a
    // LabelOnly row has no value to show. Other kinds start at "0000", although the stored value
    // is "0".
    const bool counts = kind != CountWhenNotZero && kind != LabelOnly;
    table->setItem(row, 0, cell(kind == CountWhenNotZero ? QString() : label, kind, Qt::AlignLeft));
    table->setItem(row, 1, cell(counts ? QStringLiteral("0000") : QString(), kind, Qt::AlignRight));
    const QFontMetrics metrics(FontRepository::instance()->bold18());
    // A label wider than its column gets the height of two text lines so that it can wrap.
    if (metrics.horizontalAdvance(label) > table->columnWidth(0))
        table->setRowHeight(row, 2 * metrics.height());
}

// Stores a value, rebuilds both cells of the row, fits the row height and lets refreshCounters()
// choose between icon and table. The row must have been defined, since its kind is read back from
// the cell.
void AUK_90004Base::writeValue(QTableWidget *table, Rows &rows, QLabel *iconLabel, bool zeroIcon, int row,
                               const QString &text)
{
    if (!isRowInTable("AUK_90004Base::setCounterText", table, row))
        return;
    if (row >= rows.size() || !isDefined(table, row)) {
        qWarning() << "AUK_90004Base::setCounterText: row" << row << "was never defined";
        return;
    }
    const QString value = text.trimmed();
    // Stored before the refresh at the end, which judges all values for zero. A LabelOnly row
    // keeps its value here too, so it takes part in that judgement without being shown.
    rows[row].second = value;
    const int kind = itemKind(table, row);
    // toInt() gives 0 for text that is no number, so such text blanks the row as well. For a
    // CountWhenNotZero row, "0000" hides label and value, and "0012" brings both back.
    const bool blank = kind == CountWhenNotZero && value.toInt() == 0;
    const QString shownLabel = blank ? QString() : rows[row].first;
    const QString shownValue = (blank || kind == LabelOnly) ? QString() : value;
    table->setItem(row, 0, cell(shownLabel, kind, Qt::AlignLeft));
    table->setItem(row, 1, cell(shownValue, kind, Qt::AlignRight));
    const QFont font = FontRepository::instance()->bold18();
    const TextExtent valueExtent = extentOf(font, shownValue);
    // The stored label is measured and not the shown one, so a blanked row already has the height
    // it needs when its label returns.
    const TextExtent labelExtent = extentOf(font, rows[row].first);
    const bool wide = valueExtent.width > table->columnWidth(1) || labelExtent.width > table->columnWidth(0);
    // The inked height, never below the 20-pixel row: four rows must fit
    // the four-line box.
    const int height = std::max({kRowHeight, valueExtent.inkHeight, labelExtent.inkHeight});
    table->setRowHeight(row, wide ? 2 * QFontMetrics(font).height() : height);
    refreshCounters(rows, iconLabel, table, zeroIcon);
}

// Remembers text sizes so that repeated values are not measured again. The key is the text alone,
// which is why a change of font must empty the store; it is also emptied once it holds 256 texts,
// so it cannot grow without limit.
AUK_90004Base::TextExtent AUK_90004Base::extentOf(const QFont &font, const QString &text)
{
    constexpr int MostTextsKept = 256;
    if (font != m_extentFont || m_extents.size() >= MostTextsKept) {
        m_extentFont = font;
        m_extents.clear();
    }
    const auto kept = m_extents.constFind(text);
    if (kept != m_extents.constEnd())
        return kept.value();
    const QFontMetrics metrics(font);
    const TextExtent extent{metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).height()};
    m_extents.insert(text, extent);
    return extent;
}

// Changes the visible cell but not the stored label, so the next writeValue() on the row puts the
// stored one back. A lasting change goes through renameCounter().
void AUK_90004Base::relabel(QTableWidget *table, const Rows &rows, int row, const QString &text)
{
    if (!isRowInTable("AUK_90004Base::setCounterLabel", table, row))
        return;
    QTableWidgetItem *item = table->item(row, 0);
    if (row >= rows.size() || !item || !isDefined(table, row)) {
        qWarning() << "AUK_90004Base::setCounterLabel: row" << row << "was never defined";
        return;
    }
    item->setText(text);
    table->viewport()->update();
}

void AUK_90004Base::refreshCounters(const Rows &rows, QLabel *iconLabel, QTableWidget *table, bool zeroIcon)
{
    // The icon stands in for the table only if the zero icon is in use, and then either without a
    // connection or with all counts zero. Values "0000" and "0" give the icon; a single "0003"
    // among them gives the table.
    const bool showIcon = zeroIcon && (!m_connected || isAllZero(rows));
    iconLabel->setVisible(showIcon);
    table->setVisible(!showIcon);
    if (m_connected)
        table->viewport()->update();
}

// Has to come before setCounterText(), setCounterNumber() or setCounterLabel() for the same row,
// which otherwise log a warning and change nothing. Calling it again for a row discards the row's
// value.
void AUK_90004Base::setMessage(int row, const QString &label, int kind)
{
    defineRow(m_countersTableWidget, m_counters, row, label, kind);
}

// Four digits is a minimum: 7 becomes "0007", while 12345 keeps its five digits.
QString AUK_90004Base::countText(int number)
{
    return QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}

void AUK_90004Base::setCounterNumber(int row, int number)
{
    setCounterText(row, countText(number));
}

void AUK_90004Base::setCounterText(int row, const QString &text)
{
    writeValue(m_countersTableWidget, m_counters, m_counterLabel, m_useCountersZeroIcon, row, text);
}

void AUK_90004Base::setCounterLabel(int row, const QString &text)
{
    relabel(m_countersTableWidget, m_counters, row, text);
}

// Stores the label as well as showing it, so it survives later value changes. An undefined row is
// passed over without a warning, unlike in setCounterLabel().
void AUK_90004Base::renameCounter(int row, const QString &text)
{
    if (row < 0 || row >= m_counters.size() || !isDefined(m_countersTableWidget, row))
        return;
    m_counters[row].first = text;
    relabel(m_countersTableWidget, m_counters, row, text);
}

void AUK_90004Base::setBoxType(int type)
{
    // A type outside the table falls back to entry 1, the one the constructor uses.
    const ColumnWidths widths = (type >= 0 && type < int(std::size(kBoxTypes))) ? kBoxTypes[type] : kBoxTypes[1];
    m_countersTableWidget->setColumnWidth(0, widths.label);
    m_countersTableWidget->setColumnWidth(1, widths.value);
}

// Puts a text where the counters were. The timer has to stop first, because a later tick without a
// connection would replace the text with the link icon or hide it. The text stays until something
// sets the label or refreshes the counters again.
void AUK_90004Base::showCounterMessage(const QString &text)
{
    m_blinkTimer->stop();
    m_countersTableWidget->hide();
    m_counterLabel->setText(text);
    m_counterLabel->show();
}

void AUK_90004Base::setMessagesText(const QString &text)
{
    m_messagesLabel->setWordWrap(true);
    m_messagesLabel->setFont(FontRepository::instance()->normal15());
    // A QLabel holds either a text or a pixmap, so this takes the place of the no-messages icon.
    m_messagesLabel->setText(text);
}

void AUK_90004Base::setEnabledLook(bool enabled)
{
    setEnabled(enabled);
    const PaletteRepository *palettes = PaletteRepository::instance();
    // White text needs the pane's dark skin behind it: a lit pane has none,
    // so its texts stand on the page's grey as the dimmed pane's do.
    const bool onDarkSkin = enabled && !light();
    const QPalette look = onDarkSkin ? palettes->whiteTextPalette() : palettes->greyPalette();
    for (QLabel *text : {m_title, m_labelText}) {
        // A pane that takes no touch must still be read: a disabled label's
        // washed-out text would vanish into the grey pane.
        QPalette palette = look;
        const QPalette::ColorRole role = text->foregroundRole();
        // Copies the active text colour into the disabled group, for the role this label really
        // draws with.
        palette.setColor(QPalette::Disabled, role, look.color(QPalette::Active, role));
        text->setPalette(palette);
        text->update();
    }
}

// Switches the pane between live counters and the link icon. Both flags are stored first, because
// refreshCounters() and the timer's slot read them. The bottom text stays visible without the
// panel only if the backup is connected.
void AUK_90004Base::panelConnected(bool connected, bool backupConnected)
{
    m_connected = connected;
    m_backupConnected = backupConnected;
    if (connected) {
        // The label may still hold the link icon or a message text, so its picture is restored
        // before the refresh decides whether to show it. The timer may go on running; its ticks do
        // nothing while connected.
        m_counterLabel->setPixmap(m_noFaultsIcon);
        refreshCounters(m_counters, m_counterLabel, m_countersTableWidget, m_useCountersZeroIcon);
        m_labelText->show();
        return;
    }
    m_counterLabel->setPixmap(m_panelLinkIcon);
    m_counterLabel->show();
    m_countersTableWidget->hide();
    m_labelText->setVisible(backupConnected);
    // A running timer is left alone: restarting it on reports that come faster than every 500 ms
    // would keep it from ever firing.
    if (!m_blinkTimer->isActive())
        m_blinkTimer->start(kBlinkMs);
}

void AUK_90004Base::m_timerExpired()
{
    if (m_connected)
        return;
    // With a backup the icon stays on steadily. Without one it is shown on one tick and hidden on
    // the next, so a full blink takes two intervals, 1000 ms. The phase flips in both cases.
    if (m_blinkPhase || m_backupConnected) {
        m_counterLabel->setPixmap(m_panelLinkIcon);
        m_counterLabel->show();
        m_countersTableWidget->hide();
    } else {
        m_counterLabel->hide();
    }
    m_blinkPhase = !m_blinkPhase;
}

// Takes mouse events from the watched tables and hands them to the pane's own handlers, so a press
// on a table works as a press on the pane. Other events go on to BaseButton.
bool AUK_90004Base::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseMove)
        return BaseButton::eventFilter(watched, event);
    auto *source = qobject_cast<QWidget *>(watched);
    auto *mouse = static_cast<QMouseEvent *>(event);
    // In the pane's own coordinates, so a release over the table counts as
    // a release over the pane.
    QMouseEvent mapped(type, source ? source->mapTo(this, mouse->pos()) : mouse->pos(), mouse->windowPos(),
                       mouse->screenPos(), mouse->button(), mouse->buttons(), mouse->modifiers());
    switch (type) {
    case QEvent::MouseButtonPress:
        mousePressEvent(&mapped);
        break;
    case QEvent::MouseButtonRelease:
        mouseReleaseEvent(&mapped);
        break;
    case QEvent::MouseButtonDblClick:
        mouseDoubleClickEvent(&mapped);
        break;
    default:
        mouseMoveEvent(&mapped);
        break;
    }
    // Returning true ends the event here, so the table does not react to the mouse as well.
    return true;
}
