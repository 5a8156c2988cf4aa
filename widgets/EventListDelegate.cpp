/*
 * Draws an item as a card by walking a list of columns, each joining a data role to its title and
 * row. The constructor builds that list from the caller's roles; paint() draws the frame, lines
 * and titles, and paintRows() then hands each column to the painter for its kind of value.
 * Coordinates are relative to the card, because the painter is first moved to the card's origin.
 * Values are read from the model at each paint, while QR images are cached by link.
 */
#include "widgets/EventListDelegate.h"

#include "pointmodels/EventLogQueryModel.h"
#include "widgets/CornerRect.h"
#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"
#include "widgets/QrCodeImage.h"
#include "widgets/TextFit.h"
#include "widgets/TextLines.h"

#include <QPainter>

namespace {

constexpr int QrTextRole = 185;
constexpr int RowStep = 26;
constexpr int NarrowRowStep = 25;
constexpr int OneCardShift = 23;
constexpr int QrCacheSize = 32;

QString text(const QModelIndex &index, int role)
{
    return index.data(role).toString();
}

} // namespace

// Seven lines separate eight rows, and six are enough once the information row is gone. The count
// depends on the two flags, not on the number of roles.
EventListDelegate::EventListDelegate(const QVector<int> *roles, QObject *parent, bool hideInformation, bool rbusMode,
                                     bool eventLogFrame)
    : RolesCardDelegate(eventLogFrame ? QStringLiteral("AUK_80153_eventlog_info_card.png")
                                      : QStringLiteral("AUK_80156_Event_info_card.png"),
                        parent)
    , m_textPen(PaletteRepository::darkGrey())
    , m_linePen(PaletteRepository::lightGrey(), 1)
    , m_titleOption(Qt::AlignLeft | Qt::AlignVCenter)
    , m_centredOption(Qt::AlignCenter)
    , m_roles(roles)
    , m_lineCount(hideInformation || rbusMode ? 6 : 7)
    , m_hideInformation(hideInformation)
    , m_rbusMode(rbusMode)
    , m_qrCodes(QrCacheSize)
{
    m_titleOption.setWrapMode(QTextOption::WrapAnywhere);
    m_centredOption.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // During construction the virtual columnTitles() resolves to this class's version. A subclass
    // that overrides it has to call buildRoleColumns() again in its own constructor for its titles
    // to take effect.
    buildRoleColumns();
}

EventListDelegate::~EventListDelegate() = default;

QVector<QString> EventListDelegate::columnTitles() const
{
    QVector<QString> titles;
    for (int role : *m_roles) {
        // Titles are matched to roles by index afterwards, so a role skipped here has to be last
        // in the vector; skipped in the middle, it would pair each later title with the role
        // before its own.
        if (role == EventLogQueryModel::InformationRole && informationHidden())
            continue;
        titles.append(roleTitle(role));
    }
    return titles;
}

void EventListDelegate::buildRoleColumns()
{
    const QVector<QString> titles = columnTitles();
    QList<RoleColumn> columns;
    // The shorter list sets the end, so a role left without a title gets no column and is not
    // painted.
    for (int i = 0; i < titles.size() && i < m_roles->size(); ++i) {
        const int role = m_roles->at(i);
        // The analogue and test-date rows share a line with the row before.
        int position = i;
        // For example, 87 at index 6 goes to row 4, and 145 at index 5 shares row 3 with 146 at
        // index 6.
        if (role == 87 || role == 93 || role == 145)
            position = i - 2;
        else if (role == 146)
            position = i - 3;
        columns.append(RoleColumn{position, role, titles.at(i)});
    }
    setRoleColumns(columns);
}

void EventListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->translate(cardOrigin(option, index, OneCardShift));
    painter->drawPixmap(0, 0, frame());
    const int w = frame().width();
    painter->setPen(m_linePen);
    // Each line runs two pixels above the bottom of its title cell: the cell of row 1 spans 32 to
    // 57 and its line is at 55.
    for (int k = 0; k < m_lineCount; ++k)
        painter->drawLine(22, 29 + RowStep * k, w - 22, 29 + RowStep * k);
    painter->setPen(m_textPen);
    painter->setFont(FontRepository::instance()->normal15());
    for (const RoleColumn &column : roleColumns())
        painter->drawText(cornerRect(22, 6 + RowStep * column.column, w + 21, 31 + RowStep * column.column),
                          column.title, m_titleOption);
    paintRows(painter, index, false);
    painter->restore();
}

// The row painters are virtual, so a subclass can replace one kind of row and keep this dispatch.
// The top flag affects the analogue rows alone.
void EventListDelegate::paintRows(QPainter *painter, const QModelIndex &index, bool top) const
{
    for (const RoleColumn &column : roleColumns()) {
        switch (column.role) {
        case 76:
        case 80:
            paintIoState(painter, index, column);
            break;
        case 84:
        case 90:
            paintAnalogue(painter, index, column, false, top);
            break;
        case 87:
        case 93:
            paintAnalogue(painter, index, column, true, top);
            break;
        case 145:
            paintTestDate(painter, index, column);
            break;
        default:
            paintValue(painter, index, column);
            break;
        }
    }
}

QPixmap EventListDelegate::qrCode(const QString &link) const
{
    if (QPixmap *cached = m_qrCodes.object(link))
        return *cached;
    // The cache owns the pixmap it is given and may delete it to make room, so the caller gets a
    // separate, implicitly shared copy. A null image is cached too, which avoids encoding the same
    // link again at each paint.
    const QPixmap image = QrCodeImage(link, 2).pixmap();
    m_qrCodes.insert(link, new QPixmap(image));
    return image;
}

void EventListDelegate::paintValue(QPainter *painter, const QModelIndex &index, const RoleColumn &column) const
{
    painter->save();
    const int w = frame().width();
    const int p = column.column;
    painter->setPen(m_textPen);
    painter->setFont(FontRepository::instance()->bold15());
    if (column.role == EventLogQueryModel::InformationRole) {
        painter->setFont(FontRepository::instance()->bold12());
        painter->drawText(cornerRect(132, 6 + RowStep * p, w - 6, 89 + RowStep * p),
                          cutIntoLines(text(index, EventLogQueryModel::InformationRole), 20), QTextOption());
        const QString link = text(index, QrTextRole);
        if (!link.isEmpty()) {
            const QPixmap qr = qrCode(link);
            // Centres a small code in a height of 50: one 42 pixels high moves down by 4, and one
            // of 50 or more stays at the top.
            const int shift = qr.height() < 50 ? (50 - qr.height()) / 2 : 0;
            if (!qr.isNull())
                painter->drawPixmap(22, 27 + RowStep * p + shift, qr);
        }
    } else {
        painter->drawText(cornerRect(132, 6 + RowStep * p, w - 6, 31 + RowStep * p), text(index, column.role),
                          QTextOption());
    }
    painter->restore();
}

void EventListDelegate::paintIoState(QPainter *painter, const QModelIndex &index, const RoleColumn &column) const
{
    const int w = frame().width();
    const int p = column.column;
    // Three equal cells share the width right of the titles. On a card 457 wide each gets 100
    // pixels, starting at 132, 232 and 332, and they show the three roles after the column's own,
    // such as 81, 82 and 83 for 80.
    const int d = (w - 157) / 3;
    QRect cell = cornerRect(132, 6 + RowStep * p, 131 + d, 31 + RowStep * p);
    // Position 4 takes two rows, so position 5 starts one row lower: they cover 110 to 161 and 162
    // to 213.
    if (p == 4)
        cell.setBottom(57 + RowStep * p);
    else if (p == 5)
        cell = cornerRect(132, 32 + RowStep * p, 131 + d, 83 + RowStep * p);
    painter->save();
    painter->setPen(m_textPen);
    painter->setFont(FontRepository::instance()->bold15());
    for (int part = 0; part < 3; ++part)
        painter->drawText(cell.translated(d * part, 0), text(index, column.role + 1 + part), m_centredOption);
    painter->setPen(m_linePen);
    for (int part = 1; part < 3; ++part)
        painter->drawLine(132 + d * part, 3 + RowStep * p, 132 + d * part, 81 + RowStep * p);
    painter->restore();
}

void EventListDelegate::paintAnalogue(QPainter *painter, const QModelIndex &index, const RoleColumn &column,
                                      bool rightHand, bool top) const
{
    const int w = frame().width();
    const int m = w / 2;
    // Analogue rows are 25 pixels apart, not 26, and start 19 pixels higher when top is set. Row 4
    // begins at 123, or at 104 with top.
    const int y = (top ? 4 : 23) + NarrowRowStep * column.column;
    const QRect label = rightHand ? cornerRect(m + 2, y, m + 81, y + 24) : cornerRect(22, y, 101, y + 24);
    const QRect value = rightHand ? cornerRect(m + 80, y, w - 1, y + 24) : cornerRect(102, y, m - 1, y + 24);
    painter->save();
    painter->setPen(m_textPen);
    // A sensor's kind and its value with its unit are often wider than
    // their half of the row.
    drawFitted(painter, label, text(index, column.role + 1), FontRepository::instance()->normal15());
    drawFitted(painter, value, text(index, column.role + 2), FontRepository::instance()->bold15());
    painter->setPen(m_linePen);
    painter->drawLine(m, y, m, y + 25);
    painter->restore();
}

void EventListDelegate::drawFitted(QPainter *painter, const QRect &cell, const QString &value, const QFont &font) const
{
    // Shortening measures with the fitted font, the one used for drawing. That font stays set on
    // the painter, so callers save and restore its state around this call.
    const QFont fitted = TextFit::font(font, value, cell.size());
    painter->setFont(fitted);
    painter->drawText(cell, TextFit::elided(value, fitted, cell.width()), m_titleOption);
}

// Paints two roles from one column: the column's own on the left and the next one on the right.
// The divider sits 42 pixels right of the middle, which leaves the date more room.
void EventListDelegate::paintTestDate(QPainter *painter, const QModelIndex &index, const RoleColumn &column) const
{
    const int m = frame().width() / 2;
    const int y = 4 + NarrowRowStep * column.column;
    const QRect date = cornerRect(102, y, m + 41, y + 24);
    const QRect result = cornerRect(m + 102, y, frame().width() - 23, y + 24);
    painter->save();
    painter->setPen(m_textPen);
    // A date with its time is wider than its cell in the card's own font.
    for (const auto &cell : {qMakePair(date, column.role), qMakePair(result, column.role + 1)})
        drawFitted(painter, cell.first, text(index, cell.second), FontRepository::instance()->bold15());
    painter->setPen(m_linePen);
    painter->drawLine(m + 42, y, m + 42, y + 25);
    painter->restore();
}
