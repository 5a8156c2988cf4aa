/*
 * Answers a view's data requests for one line of the tree, from its own texts or by asking the
 * source row at that moment.
 */
#include "pointmodels/NetworkDiagnosticsModelItem.h"

#include "pointmodels/NetworkDiagnosticsModel.h"

namespace {

const QString NoValue = QStringLiteral("-");
// Below this the roles are the view's own (tool tips, fonts, sizes): they
// keep the item's answers.
constexpr int FirstListRole = 32;

} // namespace

NetworkDiagnosticsModelItem::NetworkDiagnosticsModelItem(unsigned role, const QString &roleTitle,
                                                         const QModelIndex &source)
    : m_role(role)
    , m_source(source)
    , m_isTitle(false)
    , m_title(roleTitle)
{
    setEditable(false);
}

NetworkDiagnosticsModelItem::NetworkDiagnosticsModelItem(const QString &title, const QString &secondText,
                                                         const QModelIndex &source)
    : m_role(0)
    , m_source(source)
    , m_isTitle(true)
    , m_title(title)
    , m_secondText(secondText)
{
    setEditable(false);
}

QVariant NetworkDiagnosticsModelItem::data(int role) const
{
    if (role == Qt::DisplayRole)
        return m_title;
    if (role == NetworkDiagnosticsModel::NodeRole)
        return m_source.isValid() ? m_source.data(NetworkDiagnosticsModel::NodeRole) : NoValue;
    if (role == NetworkDiagnosticsModel::ValueRole) {
        if (m_isTitle)
            return m_secondText;
        // The view asks for one fixed role and the item swaps in its own: for a statistic of role
        // 148, a request for 55 reads 148 from the source.
        return m_source.isValid() ? m_source.data(int(m_role)) : NoValue;
    }
    // A tool tip request (role 3) goes to the base class, while 148 asked directly gets the dash.
    if (role < FirstListRole)
        return QStandardItem::data(role);
    return NoValue;
}
