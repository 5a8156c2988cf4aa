/*
 * Lists the loops of the chosen panel and writes the chosen one to the filter model as a channel
 * address. A rebuild has a fixed order: note the current choice, refill, sort, put the all row on
 * top, hand the rows to the view, choose the noted row again. User clicks and selectLoop both end
 * in itemClicked, which sets the button and the model's channel. The rows come from one of two
 * models, picked by the loop list mode.
 */
#include "listscreens/LoopFilterSelector.h"

#include "core/ChannelKind.h"
#include "listscreens/LoopCharCounterRole.h"
#include "paneldata/BasicPointAddress.h"
#include "paneldata/PointAddressing.h"
#include "pointmodels/FilterModel.h"
#include "pointmodels/FilteredRoles.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90048.h"
#include "widgets/SelectorItemDelegate.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QListView>
#include <QStandardItem>

namespace {

constexpr int PeripheralAddressRole = 37;
constexpr int ShutDownLoopsMode = 1;

} // namespace

LoopFilterSelector::LoopFilterSelector(FilterModel *model, QButtonGroup *group, bool storeClickedLoop, QObject *parent)
    : FilterSelector(group, parent, false)
    , m_model(model)
    , m_storeClickedLoop(storeClickedLoop)
{
    qRegisterMetaType<TC::peripheralAddress_t>("TC::peripheralAddress_t");
    m_button = makeFilterButton(QCoreApplication::translate("FilterButton", "_LOOP_FILTERBTN"));
    // The editor is shown first, then its list rebuilt.
    connect(m_button.data(), &QAbstractButton::clicked, this, &FilterSelector::activated);
    connect(m_button.data(), &QAbstractButton::clicked, this, &LoopFilterSelector::updateModel);
    m_usesScrollButtons = true;
}

LoopFilterSelector::~LoopFilterSelector()
{
    delete m_button.data();
}

QWidget *LoopFilterSelector::button()
{
    return m_button.data();
}

QStandardItemModel *LoopFilterSelector::shownLoops() const
{
    // Asked at each use rather than stored, so a change of mode takes effect at the next rebuild.
    return m_model->loopListMode() == ShutDownLoopsMode ? m_model->shutDownLoopsModel() : m_model->loopsModel();
}

void LoopFilterSelector::showLoops()
{
    // Repeated on each rebuild because the mode may have switched the rows to the other model; the
    // counter role is set once the delegate is in place.
    m_filterEditor->installSelectorDelegate(shownLoops());
    m_filterEditor->listView()->setSelectionMode(QAbstractItemView::SingleSelection);
    if (auto *delegate = qobject_cast<SelectorItemDelegate *>(m_filterEditor->listView()->itemDelegate()))
        delegate->setCounterRole(new LoopCharCounterRole);
}

QWidget *LoopFilterSelector::filterEditor()
{
    if (m_filterEditor)
        return m_filterEditor.data();
    AUK_90048 *list = ensureFilterEditor().data();
    list->setObjectName(QStringLiteral("LoopFilterSelector::m_filterEditor"));
    styleList(list, false);
    m_model->fillLoopsForMode();
    setupAllEntry();
    showLoops();
    // Made once, together with the list; later rebuilds go through updateModel and do not repeat
    // it.
    connect(list->listView(), &QAbstractItemView::clicked, this, &LoopFilterSelector::itemClicked);
    return list;
}

void LoopFilterSelector::setupAllEntry()
{
    // The text has three states: null gives the default all row with 255, an empty text gives no
    // row, and any other text gives a row with the value set alongside it.
    if (m_allText && m_allText->isEmpty())
        return;
    auto *all = new QStandardItem(m_allText ? *m_allText : FilterSelector::tr("_ALL_LISTITEM"));
    all->setEditable(false);
    all->setData(uint(m_allText ? m_allValue : AllLoops), FilteredRoles::LoopRole);
    shownLoops()->insertRow(0, all);
}

void LoopFilterSelector::setAllEntry(const QString &text, quint8 value)
{
    m_allText = std::make_unique<QString>(text);
    m_allValue = value;
}

void LoopFilterSelector::clearAllEntry()
{
    // Null, unlike an empty text, brings the default all row back.
    m_allText.reset();
}

TC::peripheralAddress_t LoopFilterSelector::peripheralAddressForIndex(const QModelIndex &index, bool *ok)
{
    // An address stored with the row wins; otherwise one is built from the loop number, so 3 gives
    // a loop channel numbered 3. The all row's default 255 counts as valid too; a missing number
    // or 257 does not.
    const QVariant stored = index.data(PeripheralAddressRole);
    if (stored.canConvert<TC::peripheralAddress_t>()) {
        *ok = true;
        return stored.value<TC::peripheralAddress_t>();
    }
    bool number = false;
    const uint loop = index.data(FilteredRoles::LoopRole).toUInt(&number);
    *ok = number && loop != uint(NoLoop);
    return *ok ? TC::peripheralAddress_t{TC::eLoopChannel, loop} : TC::peripheralAddress_t{};
}

QList<TC::peripheralAddress_t> LoopFilterSelector::selectedPeripheralAddresses() const
{
    // Needs an existing list, which updateModel makes sure of; in single selection the first index
    // is the whole choice.
    const QModelIndexList chosen = m_filterEditor->listView()->selectionModel()->selectedIndexes();
    bool ok = false;
    const TC::peripheralAddress_t address =
        chosen.isEmpty() ? TC::peripheralAddress_t{} : peripheralAddressForIndex(chosen.first(), &ok);
    return ok ? QList<TC::peripheralAddress_t>{address} : QList<TC::peripheralAddress_t>{};
}

void LoopFilterSelector::updateModel()
{
    // The first call only builds the list, since filterEditor already fills it.
    if (!m_filterEditor) {
        filterEditor();
        return;
    }
    const bool panelChanged = m_lastPanel != int(m_model->selectedPanel);
    m_lastPanel = m_model->selectedPanel;
    // Read before the refill, which may drop the selected rows. After a change of panel nothing is
    // carried over, since the same number there means another loop.
    const QList<TC::peripheralAddress_t> remembered =
        panelChanged ? QList<TC::peripheralAddress_t>{} : selectedPeripheralAddresses();
    m_model->fillLoopsForMode();
    QStandardItemModel *loops = shownLoops();
    // Sorted before the all row goes in: with its default 255 that row would otherwise end up at
    // the bottom.
    loops->setSortRole(FilteredRoles::LoopRole);
    loops->sort(0, Qt::AscendingOrder);
    setupAllEntry();
    showLoops();
    if (remembered.isEmpty())
        return;
    // The same loop again, quietly: the button and the filter model already
    // show it.
    QItemSelectionModel *selection = m_filterEditor->listView()->selectionModel();
    for (int row = 0; row < loops->rowCount(); ++row) {
        bool ok = false;
        const QModelIndex index = loops->index(row, 0);
        // The call on the left runs first and sets ok; a row without a usable address yields a
        // default one, which ok then keeps from matching.
        if (peripheralAddressForIndex(index, &ok) == remembered.first() && ok)
            selection->select(index, QItemSelectionModel::Select);
    }
}

void LoopFilterSelector::itemClicked(const QModelIndex &index)
{
    const QModelIndexList chosen = m_filterEditor->listView()->selectionModel()->selectedIndexes();
    if (!chosen.isEmpty()) {
        const QModelIndex first = chosen.first();
        m_button->setButtonValue(first.data().toString());
        const int loop = first.data(FilteredRoles::LoopRole).toInt();
        // A loop shows its label in the configured format, while 255 leaves the counter empty.
        if (loop == AllLoops)
            m_button->setButtonCounter(QString(), 3, QLatin1Char('0'));
        else
            m_button->setButtonCounter(
                BasicPointAddress::loopLabel(quint8(loop), BasicPointAddress::ConfiguredLoopFormat), 1,
                QLatin1Char('0'));
        m_model->channelAddress = loopToChannel(quint8(loop));
        m_model->channelNumber = 0;
    }
    // With this flag the clicked row is written even when the click left nothing selected, and a
    // count of 0 is reported; without it, such a click changes nothing.
    if (m_storeClickedLoop) {
        m_model->channelAddress = loopToChannel(quint8(index.data(FilteredRoles::LoopRole).toUInt()));
        m_model->channelNumber = 0;
        emit valueChanged(chosen.count());
    } else if (!chosen.isEmpty()) {
        emit valueChanged(chosen.count());
    }
}

int LoopFilterSelector::selectedLoop() const
{
    // A chosen all row answers with its own value, 255 by default, so a caller must tell it apart
    // from a loop. NoLoop is 257, outside the quint8 range, and cannot clash with a value of that
    // type.
    if (!m_filterEditor || !m_filterEditor->listView()->selectionModel())
        return NoLoop;
    const QModelIndexList chosen = m_filterEditor->listView()->selectionModel()->selectedIndexes();
    if (chosen.isEmpty())
        return NoLoop;
    const QVariant stored = chosen.first().data(PeripheralAddressRole);
    if (stored.canConvert<TC::peripheralAddress_t>())
        return int(stored.value<TC::peripheralAddress_t>().channelNumber);
    bool number = false;
    const uint loop = chosen.first().data(FilteredRoles::LoopRole).toUInt(&number);
    return number ? int(loop) : NoLoop;
}

void LoopFilterSelector::selectLoop(quint8 loop)
{
    if (!m_filterEditor || !m_filterEditor->listView()->model())
        return;
    const QAbstractItemModel *rows = m_filterEditor->listView()->model();
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QModelIndex index = rows->index(row, 0);
        if (index.isValid() && index.data(FilteredRoles::LoopRole).toUInt() == loop) {
            m_autoAdvance = false;
            QItemSelectionModel *selection = m_filterEditor->listView()->selectionModel();
            // The selection changes only once a row matches, so an unknown loop leaves the old
            // choice. It must come before itemClicked, which reads it; selecting in code does not
            // raise the view's clicked signal, hence the direct call.
            selection->clearSelection();
            selection->select(index, QItemSelectionModel::Select);
            itemClicked(index);
            scrollToRow(row);
            return;
        }
    }
}

void LoopFilterSelector::reset(bool disableFilterButton)
{
    clearButton(m_button.data(), disableFilterButton);
    if (clearEditorSelection())
        emit valueChanged(0);
}

void LoopFilterSelector::activate()
{
    if (m_button)
        m_button->setChecked(true);
    // Checking the button in code does not emit clicked, so both steps follow by hand, here with
    // the rebuild first, the opposite order to a click on the button.
    updateModel();
    emit activated();
}

void LoopFilterSelector::deactivate()
{
    deactivateButton(m_button.data());
}
