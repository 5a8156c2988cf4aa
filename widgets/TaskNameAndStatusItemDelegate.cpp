/*
 * Paints a task row with its name on the left and a badge on the right that sums up the task's
 * status. badge picks the picture from the type of the status value first and its content second,
 * and whatever it cannot interpret becomes an error badge. The off badge is lettered at
 * construction, the on badge at first use, and other texts at each painting.
 */
#include "widgets/TaskNameAndStatusItemDelegate.h"

#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTime>

namespace {

constexpr int TaskHighlightRole = 32;
// The same number as Qt::StatusTipRole, so a model shown with this delegate cannot give a status
// tip there.
constexpr int StatusRole = 4;
constexpr int TaskIndexRole = 75;

QString errorText()
{
    return QStringLiteral("ERROR!");
}

// The background with the text drawn on it, centred.
QPixmap lettered(const QPixmap &background, const QString &text, const QColor &colour, const QFont &font)
{
    // Pixmaps share their pixels until one is painted on, so drawing on this copy leaves the
    // background blank for the next text.
    QPixmap badge = background;
    // A painter cannot open a null pixmap; the null one is passed on and paint then draws no
    // badge.
    if (badge.isNull())
        return badge;
    QPainter painter(&badge);
    painter.setPen(colour);
    painter.setFont(font);
    painter.drawText(badge.rect(), Qt::AlignCenter, text);
    return badge;
}

// Tasks whose status is a time of day, in seconds after midnight.
bool isTimedTask(int taskIndex)
{
    return taskIndex == 8 || taskIndex == 16 || taskIndex == 17;
}

// Accepts whole-number types only, so a double is refused although it would convert to int.
bool isInteger(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

} // namespace

TaskNameAndStatusItemDelegate::TaskNameAndStatusItemDelegate(int rowWidth, int rowHeight,
                                                             const QPixmap &badgeBackground,
                                                             const QPixmap &offBadgeBackground, const QSize &iconSize,
                                                             QObject *parent)
    : QAbstractItemDelegate(parent)
    , m_rowWidth(rowWidth)
    , m_rowHeight(rowHeight)
    , m_badgeBackground(badgeBackground)
    , m_offBadge(lettered(offBadgeBackground,
                          QCoreApplication::translate("TaskNameAndStatusItemDelegate", "_OFF_100_40_INFOTEXTSTYLE"),
                          PaletteRepository::darkGrey(), FontRepository::instance()->normal15()))
    , m_iconSize(iconSize)
{
}

TaskNameAndStatusItemDelegate::~TaskNameAndStatusItemDelegate() = default;

QSize TaskNameAndStatusItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(m_rowWidth, m_rowHeight);
}

QPixmap TaskNameAndStatusItemDelegate::textBadge(const QString &text) const
{
    return lettered(m_badgeBackground, text, PaletteRepository::white(), FontRepository::instance()->normal15());
}

const QPixmap &TaskNameAndStatusItemDelegate::onBadge() const
{
    // Lettered once and kept, so the word stays in the language that was loaded at that moment.
    if (!m_onBadge)
        m_onBadge = std::make_unique<QPixmap>(
            textBadge(QCoreApplication::translate("TaskNameAndStatusItemDelegate", "_ON_100_40_INFOTEXTSTYLE")));
    return *m_onBadge;
}

QPixmap TaskNameAndStatusItemDelegate::badge(const QModelIndex &index) const
{
    const QVariant status = index.data(StatusRole);
    if (!status.isValid())
        return textBadge(errorText());
    // Must be tested by type: a false status is a valid value and means off, while a missing one
    // is an error.
    if (status.userType() == QMetaType::Bool)
        return status.toBool() ? onBadge() : m_offBadge;
    if (status.userType() == QMetaType::QString) {
        // A status without words means only that the task is on.
        const QString text = status.toString();
        return text.isEmpty() ? onBadge() : textBadge(text);
    }
    // A number means something only for the timed tasks; with task index 3 it falls through to the
    // error badge. A missing task index reads as 0, which is not timed either.
    if (isTimedTask(index.data(TaskIndexRole).toInt()) && isInteger(status)) {
        const int seconds = status.toInt();
        // Zero stands for off, so exact midnight cannot be shown as a time.
        if (seconds == 0)
            return m_offBadge;
        // 27000 seconds become 07:30. Seconds are cut off, so 59 gives 00:00, and addSecs wraps
        // past midnight, so 90000 gives 01:00.
        return textBadge(QTime(0, 0).addSecs(seconds).toString(QStringLiteral("hh:mm")));
    }
    return textBadge(errorText());
}

void TaskNameAndStatusItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    const int w = option.rect.width();
    const int h = option.rect.height();
    const bool highlighted = index.data(TaskHighlightRole).toBool();
    painter->save();
    painter->translate(option.rect.topLeft());
    painter->setFont(FontRepository::instance()->bold15());
    painter->fillRect(QRect(0, 0, w, h), highlighted ? PaletteRepository::darkGrey() : PaletteRepository::white());
    // Fetched before the name is drawn, since the badge's width decides how much room the name
    // has. In a 300 wide row a 100 wide badge starts at 195 and the name ends at 189; a null badge
    // has width 0 and leaves the name nearly the whole row.
    const QPixmap shown = badge(index);
    painter->drawPixmap(w - shown.width() - 5, (h - shown.height()) / 2, shown);
    painter->setPen(QPen(PaletteRepository::midGrey(), 1));
    painter->drawLine(0, h - 1, w, h - 1);
    painter->setPen(highlighted ? PaletteRepository::white() : PaletteRepository::darkGrey());
    const QVariant name = index.data(Qt::DisplayRole);
    // The box stops at h - 2 to keep off the line under the row. Only a missing name turns into
    // the error text; an empty one stays empty.
    painter->drawText(QRect(QPoint(5, 0), QPoint(w - shown.width() - 11, h - 2)),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                      name.isValid() ? name.toString() : errorText());
    painter->restore();
}
