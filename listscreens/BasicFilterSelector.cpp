/*
 * Supplies the button and list handling that single-choice selectors share. A press on the button
 * emits activated, while a tap in a list made by buildListEditor() arrives at the subclass's
 * itemClicked().
 */
#include "listscreens/BasicFilterSelector.h"

#include "widgets/AUK_90008.h"
#include "widgets/AUK_90048.h"

#include <QItemSelectionModel>
#include <QListView>

BasicFilterSelector::BasicFilterSelector(FilterModel *model, QButtonGroup *group, QObject *parent)
    : FilterSelector(group, parent, false)
    , m_filterModel(model)
{
    m_button = makeFilterButton(QString());
    connect(m_button.data(), &QAbstractButton::clicked, this, &FilterSelector::activated);
    m_usesScrollButtons = true;
}

BasicFilterSelector::~BasicFilterSelector()
{
    // If the button was already destroyed, the QPointer is null and the delete does nothing.
    delete m_button.data();
}

QWidget *BasicFilterSelector::button()
{
    return m_button.data();
}

void BasicFilterSelector::autoSelectSingleItem()
{
    if (!m_filterEditor)
        return;
    QListView *list = m_filterEditor->listView();
    if (!list->model() || list->model()->rowCount() != 1 || !list->selectionModel())
        return;
    // The row must be selected before itemClicked() is called, because the handler finds its
    // choice in the selection.
    list->selectionModel()->select(list->model()->index(0, 0), QItemSelectionModel::Select);
    itemClicked(QModelIndex());
}

void BasicFilterSelector::reset(bool disableFilterButton)
{
    clearButton(m_button.data(), disableFilterButton);
    clearEditorSelection();
}

void BasicFilterSelector::activate()
{
    activateButton(m_button.data());
}

void BasicFilterSelector::deactivate()
{
    deactivateButton(m_button.data());
}

AUK_90048 *BasicFilterSelector::buildListEditor(const char *objectName, QAbstractItemModel *model)
{
    AUK_90048 *list = ensureFilterEditor().data();
    list->setObjectName(QString::fromLatin1(objectName));
    styleList(list, false);
    list->installSelectorDelegate(model);
    // Every call adds a connection, so a subclass returns its existing editor instead of calling
    // again; otherwise one tap would be handled twice.
    connect(list->listView(), &QAbstractItemView::clicked, this, &BasicFilterSelector::itemClicked);
    return list;
}
