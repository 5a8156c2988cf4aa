/*
 * Creates the card view that the base class holds and passes models and delegates on to it.
 */
#include "listscreens/AutoConfigViewer.h"

#include "widgets/AUK_90022.h"

AutoConfigViewer::AutoConfigViewer(const QString &buttonText, QButtonGroup *group, QObject *parent)
    : CardViewBasedViewer(buttonText, group, parent)
{
    m_cardView = new AUK_90022;
}

void AutoConfigViewer::setModel(QAbstractItemModel *model, QAbstractItemDelegate *delegate)
{
    if (AUK_90022 *view = cardView())
        view->setModel(model, delegate, true);
}

AUK_90022 *AutoConfigViewer::cardView() const
{
    // The constructor stores an AUK_90022 here, which makes the static cast valid.
    return static_cast<AUK_90022 *>(m_cardView.data());
}
