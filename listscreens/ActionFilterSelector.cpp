/*
 * Supplies the filter button and the action list that concrete action selectors build on. The
 * constructor makes the button; buildActionList must then run before addDirectionButton, because
 * it creates the header row the buttons go into. appendAction stores a number with each row under
 * a role, and selectedValue reads it back from the selection, so both must be given the same role.
 */
#include "listscreens/ActionFilterSelector.h"

#include "widgets/AUK_90003.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90048.h"
#include "widgets/PaletteRepository.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QStandardItemModel>

namespace {

constexpr int HeaderMargin = 12;

} // namespace

ActionFilterSelector::ActionFilterSelector(FilterModel *model, QButtonGroup *group, QObject *parent)
    : FilterSelector(group, parent, false)
    , m_model(model)
{
    m_filterButton = makeFilterButton(QCoreApplication::translate("FilterButton", "_ACTION_FILTERBTN"));
    // A click is only passed on as the activated signal; the button's active look changes when
    // activate() is called.
    connect(m_filterButton.data(), &QAbstractButton::clicked, this, &FilterSelector::activated);
}

ActionFilterSelector::~ActionFilterSelector()
{
    // The button may already have been deleted along with its parent widget. The QPointer is then
    // null, and deleting null does nothing.
    delete m_filterButton.data();
}

QWidget *ActionFilterSelector::button()
{
    return m_filterButton.data();
}

QString ActionFilterSelector::selectedActionText() const
{
    return m_filterButton ? m_filterButton->buttonValue() : QString();
}

void ActionFilterSelector::reset(bool disableFilterButton)
{
    clearButton(m_filterButton.data(), disableFilterButton);
    clearEditorSelection();
}

void ActionFilterSelector::activate()
{
    activateButton(m_filterButton.data());
}

void ActionFilterSelector::deactivate()
{
    deactivateButton(m_filterButton.data());
}

AUK_90048 *ActionFilterSelector::buildActionList(const QString &name, QStandardItemModel *actions)
{
    AUK_90048 *list = ensureFilterEditor().data();
    list->setObjectName(name);
    styleList(list, false);
    list->setShowHeader(true);
    list->installSelectorDelegate(actions);
    // Call once per list: a widget accepts only one layout, and Qt refuses a second with a
    // warning.
    auto *layout = new QHBoxLayout(list->headerWidget());
    layout->setContentsMargins(HeaderMargin, 0, HeaderMargin, 0);
    return list;
}

AUK_90003 *ActionFilterSelector::addDirectionButton(AUK_90048 *list, const QString &text, bool checkBox)
{
    QWidget *header = list->headerWidget();
    auto *button = new AUK_90003(header);
    button->setText(text);
    // Half the header's width at this moment, so that two buttons fit side by side: a header 300
    // wide gives 150. A later resize of the header does not change the limit.
    button->setMaximumWidth(header->width() / 2);
    button->setSizePolicy(QSizePolicy::Fixed, button->sizePolicy().verticalPolicy());
    button->setLabelPalette(PaletteRepository::instance()->whiteTextPalette());
    if (checkBox) {
        // Auto-exclusive buttons under one parent switch each other off; without that, both
        // directions can be ticked together.
        button->setAutoExclusive(false);
        button->setCheckedImage(QPixmap(QStringLiteral("../resources/images/AUK_80131_Check_on.png")));
        button->setNotCheckedImage(QPixmap(QStringLiteral("../resources/images/AUK_80130_Check_off.png")));
    }
    // The room left over goes between the buttons, so that an image stays
    // beside its own caption and away from the next one.
    auto *row = static_cast<QHBoxLayout *>(header->layout());
    // The first button finds an empty row and adds no stretch. The second finds a count of 1,
    // which gives button, stretch, button.
    if (row->count() > 0)
        row->addStretch();
    row->addWidget(button);
    return button;
}

int ActionFilterSelector::selectedValue(int role) const
{
    // A list view has no selection model before it is given a model, so this covers an unfilled
    // editor as well as a missing one.
    if (!m_filterEditor || !m_filterEditor->listView()->selectionModel())
        return 0;
    const QModelIndexList rows = m_filterEditor->listView()->selectionModel()->selectedIndexes();
    // An action stored with the value 0 reads the same as no selection.
    return rows.isEmpty() ? 0 : rows.first().data(role).toInt();
}

QString ActionFilterSelector::selectedText() const
{
    if (!m_filterEditor || !m_filterEditor->listView()->selectionModel())
        return QString();
    const QModelIndexList rows = m_filterEditor->listView()->selectionModel()->selectedIndexes();
    return rows.isEmpty() ? QString() : rows.first().data().toString();
}

void ActionFilterSelector::appendAction(QStandardItemModel &actions, const QString &text, int role, int value)
{
    auto *item = new QStandardItem(text);
    // Items are editable by default, and a double click could then open a text editor on the
    // action.
    item->setEditable(false);
    item->setData(value, role);
    // The model takes ownership of the item.
    actions.appendRow(item);
}
