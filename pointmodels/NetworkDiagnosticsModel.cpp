/*
 * Builds a tree of items from a flat list model. For a source row, build calls nodeTree, which
 * makes a top item, its address line and two titled branches, and appendStatistics fills a branch
 * with one item per role number. Items get the source index and not a value, so they can look
 * their data up when asked. Titles are fixed while the tree is built, so a change of language
 * needs another build.
 */
#include "pointmodels/NetworkDiagnosticsModel.h"

#include "pointmodels/NetworkDiagnosticsModelItem.h"
#include "pointmodels/PointRoles.h"

#include <QCoreApplication>

#include <initializer_list>

namespace {

struct Group
{
    // An untranslated key: the array is static, so the text is looked up only when a tree is
    // built.
    const char *title;
    std::initializer_list<unsigned> roles;
};

const Group AdvancedGroups[] = {
    {QT_TRANSLATE_NOOP("NetworkDiagnosticsModel", "_LEFT_PORT_STATUSTITLE"), {155, 156, 157, 158}},
    {QT_TRANSLATE_NOOP("NetworkDiagnosticsModel", "_RIGHT_PORT_STATUSTITLE"), {159, 160, 161, 162}},
    {QT_TRANSLATE_NOOP("NetworkDiagnosticsModel", "_ADC_VALUES_STATUSTITLE"), {167, 168, 169}},
    {QT_TRANSLATE_NOOP("NetworkDiagnosticsModel", "_OTHER_STATUSTITLE"), {163, 164, 170, 171, 173}},
};

QString translated(const char *key)
{
    return QCoreApplication::translate("NetworkDiagnosticsModel", key);
}

void appendStatistics(QStandardItem *parent, std::initializer_list<unsigned> roles,
                      const NetworkDiagnosticsModel::RoleTitle &roleTitle, const QModelIndex &source)
{
    QList<QStandardItem *> rows;
    for (const unsigned role : roles)
        rows.append(new NetworkDiagnosticsModelItem(role, roleTitle(int(role)), source));
    parent->appendRows(rows);
}

NetworkDiagnosticsModelItem *titleItem(const char *key, const QModelIndex &source)
{
    return new NetworkDiagnosticsModelItem(translated(key), QString(), source);
}

QStandardItem *nodeTree(const QModelIndex &source, const NetworkDiagnosticsModel::RoleTitle &roleTitle)
{
    // The top item has an empty title; the node's name goes in as second text, copied now, so a
    // later rename needs a new build.
    auto *node = new NetworkDiagnosticsModelItem(QString(), source.data(Qt::DisplayRole).toString(), source);
    appendStatistics(node, {unsigned(PointRoles::AddressRole)}, roleTitle, source);

    NetworkDiagnosticsModelItem *diagnostics =
        titleItem(QT_TRANSLATE_NOOP("NetworkDiagnosticsModel", "_DIAGNOSTICS_STATUSTITLE"), source);
    appendStatistics(diagnostics, {148, 149, 150, 151, 152, 153, 154}, roleTitle, source);
    node->appendRow(diagnostics);

    NetworkDiagnosticsModelItem *advanced =
        titleItem(QT_TRANSLATE_NOOP("NetworkDiagnosticsModel", "_ADVANCED_DIAGNOSTICS_STATUSTITLE"), source);
    // These three stand directly under the branch, ahead of the four groups.
    appendStatistics(advanced, {172, 166, 165}, roleTitle, source);
    for (const Group &group : AdvancedGroups) {
        NetworkDiagnosticsModelItem *item = titleItem(group.title, source);
        appendStatistics(item, group.roles, roleTitle, source);
        advanced->appendRow(item);
    }
    node->appendRow(advanced);
    return node;
}

} // namespace

NetworkDiagnosticsModel::NetworkDiagnosticsModel(QObject *parent)
    : CountModel(parent)
{
}

void NetworkDiagnosticsModel::build(const QAbstractItemModel *configuredNodes, const RoleTitle &roleTitle)
{
    // Cleared before the null test, so a null list leaves an empty tree and not the old one.
    clearModel();
    if (!configuredNodes)
        return;
    QList<QStandardItem *> nodes;
    for (int row = 0; row < configuredNodes->rowCount(); ++row)
        nodes.append(nodeTree(configuredNodes->index(row, 0), roleTitle));
    appendRows(nodes);
}
