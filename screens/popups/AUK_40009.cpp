/*
 * Lets the operator apply an enable or disable to one list row or to all rows, then either hands
 * the choice on or carries it out. The type number picks a row of a constant table, which sets the
 * texts and the road the request takes. With a count of 0 or more, the left key only emits
 * selectedItem. With a negative count, Ok closes the popup, reads the rows from the list's model
 * and sends points, zone wildcards or a signalling request, with a progress popup in its place.
 */
#include "screens/popups/AUK_40009.h"

#include "link/DisablementFunctionID.h"
#include "link/SC_PointsWildCard.h"
#include "link/SyncClient.h"
#include "pointmodels/ListedPoints.h"
#include "pointmodels/PointListsByPanel.h"
#include "screens/popups/AUK_40008.h"
#include "screens/popups/AUK_40062.h"
#include "screens/popups/AllRowsDisablement.h"
#include "session/PageStack.h"
#include "widgets/AUK_90003.h"
#include "widgets/PaletteRepository.h"
#include "widgets/PopupKeyIds.h"
#include "widgets/TextIds.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QVector>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace {

constexpr int DisablePopupKeyId = 6;

// What OK does: send individual points, send a zone wildcard per row, or ask
// the controller to update the signalling points' status.
enum class Road { Points, Zone, Signalling };

// The values are those of the disablement constants, so an action converts directly to a
// DisablementFunctionID and to the number the progress popup takes.
enum Action : int { Enable = DISABLEMENT_ENABLE, Disable = DISABLEMENT_DISABLE };

// One row describes one type. The direction is read on the points road alone, as the zone road
// passes 3 itself, and the status command on the signalling road alone.
struct TypeRow
{
    const char *title;
    // The two lists of disablements share their title with the general
    // disables popup.
    const char *titleContext;
    // Null: the form's selected-point text.
    const char *selectedText;
    // Chooses the left key's text and nothing else. What is sent depends on the action or the
    // status command, so these must be kept in step: in the table this is true exactly where the
    // action is Enable.
    bool enableKey;
    Road road;
    // Not read on the signalling road, where the status command decides.
    Action action;
    // 1 inputs, 2 outputs, 3 both.
    int direction;
    // The signalling road's request: 0 on, 3 off.
    int statusCommand;
};

// Translation contexts: a title is found only under the context it was marked with.
constexpr char Context[] = "AUK_40009";
constexpr char DisablesContext[] = "AUK_40049";
constexpr int SignallingOn = 0;
constexpr int SignallingOff = 3;
constexpr const char *SelectedZone = QT_TRANSLATE_NOOP("AUK_40009", "_SELECTED_ZONE_303_32_BODYTEXTSTYLE");
constexpr const char *SelectedPanel = QT_TRANSLATE_NOOP("AUK_40009", "_SELECTED_PANEL_303_32_BODYTEXTSTYLE");

// clang-format off
const std::array<TypeRow, AUK_40009::TypeCount> Types{{
    /* 0 */ {QT_TRANSLATE_NOOP("AUK_40009", "_FIRES_POPUPTITLE"), Context, nullptr, true, Road::Points, Enable, 3, 0},
    /* 1 */ {QT_TRANSLATE_NOOP("AUK_40009", "_FIRES_POPUPTITLE"), Context, nullptr, false, Road::Points, Disable, 3, 0},
    /* 2 */ {QT_TRANSLATE_NOOP("AUK_40009", "_FIRES_POPUPTITLE"), Context, SelectedZone, true, Road::Zone, Enable, 3, 0},
    /* 3 */ {QT_TRANSLATE_NOOP("AUK_40009", "_FIRES_POPUPTITLE"), Context, SelectedZone, false, Road::Zone, Disable, 3, 0},
    /* 4 */ {QT_TRANSLATE_NOOP("AUK_40009", "_GENERAL_FIRE_WARNINGS_POPUPTITLE"), Context, nullptr, false, Road::Points, Disable, 3, 0},
    /* 5 */ {QT_TRANSLATE_NOOP("AUK_40009", "_GENERAL_FAULTS_POPUPTITLE"), Context, nullptr, false, Road::Points, Disable, 3, 0},
    /* 6 */ {QT_TRANSLATE_NOOP("AUK_40049", "_GENERAL_DISABLES_POPUPTITLE"), DisablesContext, QT_TRANSLATE_NOOP("AUK_40009", "_SELECTED_POINT_303_32_BODYTEXTSTYLE"), true, Road::Points, Enable, 3, 0},
    /* 7 */ {QT_TRANSLATE_NOOP("AUK_40049", "_GENERAL_DISABLES_POPUPTITLE"), DisablesContext, SelectedZone, true, Road::Zone, Enable, 3, 0},
    /* 8 */ {QT_TRANSLATE_NOOP("AUK_40009", "_GENERAL_TEST_POPUPTITLE"), Context, nullptr, false, Road::Points, Disable, 3, 0},
    /* 9 */ {QT_TRANSLATE_NOOP("AUK_40009", "_PANEL_FIRE_WARNINGS_POPUPTITLE"), Context, nullptr, false, Road::Points, Disable, 3, 0},
    /* 10 */ {QT_TRANSLATE_NOOP("AUK_40009", "_PANEL_MAINS_POPUPTITLE"), Context, nullptr, false, Road::Points, Disable, 3, 0},
    /* 11 */ {QT_TRANSLATE_NOOP("AUK_40009", "_PANEL_SYSTEM_FAULT_POPUPTITLE"), Context, nullptr, false, Road::Points, Disable, 3, 0},
    /* 12 */ {QT_TRANSLATE_NOOP("AUK_40009", "_PANEL_DAYNIGHT_MODE_POPUPTITLE"), Context, nullptr, false, Road::Points, Disable, 3, 0},
    /* 13 */ {QT_TRANSLATE_NOOP("AUK_40009", "_SOUNDERS_ALL_POPUPTITLE"), Context, nullptr, false, Road::Points, Disable, 2, 0},
    /* 14 */ {QT_TRANSLATE_NOOP("AUK_40009", "_SOUNDERS_ACTIVE_POPUPTITLE"), Context, nullptr, false, Road::Points, Disable, 2, 0},
    /* 15 */ {QT_TRANSLATE_NOOP("AUK_40009", "_SOUNDERS_FAULTS_POPUPTITLE"), Context, nullptr, false, Road::Points, Disable, 2, 0},
    /* 16 */ {QT_TRANSLATE_NOOP("AUK_40009", "_SOUNDERS_DISABLES_POPUPTITLE"), Context, nullptr, true, Road::Points, Enable, 2, 0},
    /* 17 */ {QT_TRANSLATE_NOOP("AUK_40009", "_SIGNALLING_ALL_POPUPTITLE"), Context, SelectedPanel, false, Road::Signalling, Disable, 3, SignallingOn},
    /* 18 */ {QT_TRANSLATE_NOOP("AUK_40009", "_SIGNALLING_ACTIVE_POPUPTITLE"), Context, SelectedPanel, false, Road::Signalling, Disable, 3, SignallingOn},
    /* 19 */ {QT_TRANSLATE_NOOP("AUK_40009", "_SIGNALLING_FAULTS_POPUPTITLE"), Context, SelectedPanel, false, Road::Signalling, Disable, 3, SignallingOn},
    /* 20 */ {QT_TRANSLATE_NOOP("AUK_40009", "_SIGNALLING_DISABLES_POPUPTITLE"), Context, SelectedPanel, true, Road::Signalling, Enable, 3, SignallingOff},
    /* 21 */ {QT_TRANSLATE_NOOP("AUK_40009", "_PROTECTION_ALL_POPUPTITLE"), Context, nullptr, false, Road::Points, Disable, 3, 0},
    /* 22 */ {QT_TRANSLATE_NOOP("AUK_40009", "_PROTECTION_ACTIVE_POPUPTITLE"), Context, nullptr, false, Road::Points, Disable, 3, 0},
    /* 23 */ {QT_TRANSLATE_NOOP("AUK_40009", "_PROTECTION_FAULTS_POPUPTITLE"), Context, nullptr, false, Road::Points, Disable, 3, 0},
    /* 24 */ {QT_TRANSLATE_NOOP("AUK_40009", "_PROTECTION_DISABLES_POPUPTITLE"), Context, nullptr, true, Road::Points, Enable, 3, 0},
    /* 25 */ {QT_TRANSLATE_NOOP("AUK_40009", "_CONTROLS_ALL_POPUPTITLE"), Context, nullptr, false, Road::Points, Disable, 2, 0},
    /* 26 */ {QT_TRANSLATE_NOOP("AUK_40009", "_CONTROLS_ACTIVE_POPUPTITLE"), Context, nullptr, false, Road::Points, Disable, 2, 0},
    /* 27 */ {QT_TRANSLATE_NOOP("AUK_40009", "_CONTROLS_FAULTS_POPUPTITLE"), Context, nullptr, false, Road::Points, Disable, 2, 0},
    /* 28 */ {QT_TRANSLATE_NOOP("AUK_40009", "_CONTROLS_DISABLES_POPUPTITLE"), Context, nullptr, true, Road::Points, Enable, 2, 0},
    /* 29 */ {QT_TRANSLATE_NOOP("AUK_40009", "_ZONE_FIRE_WARNINGS_POPUPTITLE"), Context, nullptr, false, Road::Points, Disable, 3, 0},
    /* 30 */ {QT_TRANSLATE_NOOP("AUK_40009", "_DEVICE_DATES_POPUPTITLE"), Context, nullptr, false, Road::Points, Disable, 3, 0},
    /* 31 */ {QT_TRANSLATE_NOOP("AUK_40009", "_DEVICE_DATES_POPUPTITLE"), Context, nullptr, false, Road::Points, Disable, 3, 0},
    /* 32 */ {QT_TRANSLATE_NOOP("AUK_40009", "_DEVICE_DATES_POPUPTITLE"), Context, nullptr, false, Road::Points, Disable, 3, 0},
    /* 33 */ {QT_TRANSLATE_NOOP("AUK_40009", "_DEVICE_DATES_POPUPTITLE"), Context, nullptr, false, Road::Points, Disable, 3, 0},
}};
// clang-format on

// A type outside the table keeps the form's texts and disables points.
const TypeRow UnknownType{nullptr, Context, nullptr, false, Road::Points, Disable, 3, 0};

// Both results are constants that live as long as the program, so callers may keep the reference.
// Types -1 and 34 both give the unknown row; the range is tested before the cast, which would turn
// a negative type into a huge index.
const TypeRow &rowOf(int type)
{
    return type >= 0 && type < AUK_40009::TypeCount ? Types[size_t(type)] : UnknownType;
}

// The zone map of a zone wildcard: 241 bits, one for each zone selector,
// eight to a byte with the lowest bit first. Only bit 0 is set: the zone
// byte of the pattern names the zone.
constexpr int ZoneMapBytes = 31;

SC_PointsWildCard zoneScope(quint8 panel, quint8 zone)
{
    SC_PointsWildCard scope(panel, 7, 255, 15, 255, 127, 0, 0, SC_PointsWildCard::MappedSelector, zone, 0);
    // This byte and the thirty from the loop make up the 31: thirty bytes would hold only 240
    // bits, one short of 241.
    scope.addMappingOffset(0x01);
    for (int byte = 1; byte < ZoneMapBytes; ++byte)
        scope.addMappingOffset(0x00);
    return scope;
}

// Appends one wildcard for a row, or nothing when the row names no panel. Ok ignores the result,
// so such a row is skipped and the others still go out.
bool zoneScopeOf(const QModelIndex &row, QVector<SC_PointsWildCard> &scopes)
{
    quint8 panel = 0;
    if (!PointListsByPanel::panelOf(row, &panel))
        return false;
    // The zone comes from the model's role 34, narrowed to the single byte the wildcard has for
    // it. A value that is not a number reads as 0.
    scopes.append(zoneScope(panel, quint8(row.data(34).toUInt())));
    return true;
}

// The popup is put on the stack and drawn before this returns, so that the operator sees it before
// the caller starts sending.
AUK_40062 *pushProgress(Action action)
{
    auto *progress = new AUK_40062(action, false, nullptr, nullptr);
    PageStack::instance()->push(progress);
    PageStack::instance()->drawNow();
    return progress;
}

void addLine(QWidget *parent, const char *name, int y)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setGeometry(147, y, 345, 16);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    // The palette is a copy, so the new colour takes effect only when it is set back. A plain
    // frame is drawn in the WindowText colour, hence that role.
    QPalette palette = line->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, PaletteRepository::midGrey());
    line->setPalette(palette);
}

// The two choices, at 137 and 188 and 32 high, fit between the lines at 120, 170 and 220.
AUK_90003 *choice(QWidget *parent, const char *name, int y, const QString &text)
{
    auto *item = new AUK_90003(parent);
    item->setObjectName(QLatin1String(name));
    item->setGeometry(150, y, 340, 32);
    item->setText(text);
    return item;
}

} // namespace

// The model is taken from the index, so an invalid index gives a null model and Ok then sends
// nothing. The persistent index follows its row when the list changes while the popup is open.
AUK_40009::AUK_40009(int type, const QPersistentModelIndex &index, bool statusRequestFlag, int count,
                     TC::eFaultsLevel level, QWidget *parent)
    : AUK_20003(parent)
    , m_selectedItem(choice(this, "selectedItem", 137, tr("_SELECTED_POINT_303_32_BODYTEXTSTYLE")))
    , m_allItem(choice(this, "allItem", 188, QString()))
    , m_index(index)
    , m_model(index.model())
    , m_type(type)
    , m_count(count)
    , m_level(level)
    , m_statusRequestFlag(statusRequestFlag)
{
    // Needed for selectedItem to carry this type through a queued connection.
    qRegisterMetaType<TC::eFaultsLevel>("TC::eFaultsLevel");
    setObjectName(QStringLiteral("AUK_40009"));
    resize(640, 414);
    setTitle(tr("_DISABLE_ON_POPUPTITLE"));
    // The popup opens on the narrower choice. Only this item's state is ever read: unchecked means
    // all rows.
    m_selectedItem->setChecked(true);
    setLeftButtonTextById(OkPopupKeyId);
    setRightButtonTextById(CancelPopupKeyId);
    connect(this, &BasePopup::rightButtonClicked, this, &AUK_40009::Cancel);
    addLine(this, "line_3", 120);
    addLine(this, "line_4", 170);
    addLine(this, "line_5", 220);
    // A count of 12 shows as (12). A count of -1 shows the model's rows, say (40), or (0) when
    // there is no model, as the -1 is raised to 0 below.
    const int shown = count >= 0 || !m_model ? count : m_model->rowCount();
    m_allItem->setText(tr("_ALL_303_32_BODYTEXTSTYLE") + QStringLiteral(" (%1)").arg(std::max(shown, 0)));
    // The sign of the count decides which slot the left key reaches; exactly one of the two is
    // connected.
    if (count < 0)
        connect(this, &BasePopup::leftButtonClicked, this, &AUK_40009::Ok);
    else
        connect(this, &BasePopup::leftButtonClicked, this, &AUK_40009::checkSelectionAndEmit);
    // Must come last, because it replaces the title, the left key's text and the selected item's
    // text set above.
    applyType();
}

AUK_40009::~AUK_40009() = default;

// Lays the type's texts over the constructor's defaults. A null title or selected text in the row
// keeps the default.
void AUK_40009::applyType()
{
    const TypeRow &row = rowOf(m_type);
    setLeftButtonTextById(DisablePopupKeyId);
    if (row.enableKey)
        setLeftButtonTextById(TextIds::PopupKey::Enable);
    // The context comes from the row because types 6 and 7 borrow a title marked under another
    // class, where tr would not look.
    if (row.title)
        setTitle(QCoreApplication::translate(row.titleContext, row.title));
    if (row.selectedText)
        m_selectedItem->setText(tr(row.selectedText));
}

void AUK_40009::Cancel()
{
    PageStack::instance()->pop(1);
}

// Leaves the popup on the stack: closing it is up to the receiver of the signal.
void AUK_40009::checkSelectionAndEmit()
{
    emit selectedItem(m_index, m_level, m_selectedItem->isChecked());
}

// Everything the request needs is read before the popup leaves the stack:
// after the pop nothing of it is touched.
void AUK_40009::Ok()
{
    const TypeRow &row = rowOf(m_type);
    const bool selectedOnly = m_selectedItem->isChecked();
    const QAbstractItemModel *model = m_model.data();
    const QPersistentModelIndex index = m_index;
    const bool statusRequestFlag = m_statusRequestFlag;
    // Comes before the model test, so OK closes the popup even if nothing can be sent, and before
    // the progress popup is pushed, which would otherwise be the one popped.
    PageStack::instance()->pop(1);
    // Null if the popup was opened with an invalid index or if the list's model was deleted while
    // it was open.
    if (!model) {
        qWarning() << "AUK_40009::Ok the list is gone; nothing sent";
        return;
    }
    switch (row.road) {
    case Road::Points: {
        if (!selectedOnly) {
            // Tens of thousands of rows are gathered a slice a turn, after
            // the popup is drawn.
            std::unique_ptr<ListedPoints> rows = ListedPoints::of(*model);
            // Ownership of the gathered rows passes to the disablement, which works on after this
            // method has returned.
            AllRowsDisablement::start(std::move(rows), pushProgress(row.action), row.direction,
                                      DisablementFunctionID(row.action));
            break;
        }
        // A single row goes through the same per-panel grouping that yields the lists sendPoints
        // takes.
        PointListsByPanel lists;
        lists.addRow(index);
        AUK_40062 *progress = pushProgress(row.action);
        // Empty lists are skipped, so a row that adds no point opens the progress popup but sends
        // nothing.
        for (const SC_PointsIndividual &list : lists.lists()) {
            if (list.count() > 0)
                progress->sendPoints(row.direction, list);
        }
        break;
    }
    case Road::Zone: {
        // One wildcard is made for each row that names a panel: five rows, two of them without a
        // panel, give three. Rows are not merged, so two rows for the same zone give two requests.
        QVector<SC_PointsWildCard> scopes;
        if (selectedOnly) {
            zoneScopeOf(index, scopes);
        } else {
            for (int r = 0; r < model->rowCount(); ++r)
                zoneScopeOf(model->index(r, 0), scopes);
        }
        AUK_40062 *progress = pushProgress(row.action);
        for (const SC_PointsWildCard &scope : qAsConst(scopes))
            progress->sendPoints(3, scope);
        break;
    }
    case Road::Signalling: {
        // For all rows the condition below stops at selectedOnly, panelOf is not called and the
        // request keeps addressing all panels.
        quint8 panel = TC::cAllPanels;
        // Without this return, a selected row that names no panel could turn into a request to all
        // panels, the value panel starts with.
        if (selectedOnly && !PointListsByPanel::panelOf(index, &panel)) {
            qWarning() << "AUK_40009::Ok the selected row names no panel; nothing sent";
            return;
        }
        const bool on = row.statusCommand == SignallingOn;
        // The pending count is 1 because one request goes out, whether it addresses one panel or
        // all of them.
        auto *progress = new AUK_40008(1,
                                       on ? QCoreApplication::translate("QObject", "_DISABLE_ON_PROGRESS_POPUPTITLE")
                                          : QCoreApplication::translate("QObject", "_DISABLE_OFF_PROGRESS_POPUPTITLE"),
                                       on ? QCoreApplication::translate("QObject", "_DISABLE_ON_214_18_INFOTEXTSTYLE")
                                          : QCoreApplication::translate("QObject", "_DISABLE_OFF_214_18_INFOTEXTSTYLE"),
                                       nullptr);
        // The key is tied to the page stack and not to this popup, which has already left the
        // stack. The empty qOverload picks the pop without arguments.
        connect(progress, &BasePopup::rightButtonClicked, PageStack::instance(), qOverload<>(&PageStack::pop));
        PageStack::instance()->push(progress);
        // The status request flag has no other effect than choosing between these two values; the
        // points and zone roads do not read it.
        SyncClient::instance()->sendPointStatusUpdateRequest(quint8(row.statusCommand), panel,
                                                             statusRequestFlag ? 8 : 9);
        // Counted as soon as the call returns: pending goes from 1 to 0 and done from 0 to 1. The
        // key changes to Close after that.
        progress->tasksCompleted(1);
        PageStack::instance()->drawNow();
        progress->setFinishedButtons();
        break;
    }
    }
}
