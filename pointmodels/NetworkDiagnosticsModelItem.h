#pragma once

#include <QPersistentModelIndex>
#include <QStandardItem>

// A line of the diagnostics tree: a group title, or one statistic of a node
// read from the node's row (the source) whenever the view asks. The row is
// held by a persistent index: a list refilled under the tree leaves its
// lines without a source, never pointing at a deleted row.
class NetworkDiagnosticsModelItem final : public QStandardItem
{
public:
    // A statistic: its title is the role's title, its value the source's
    // data for the role.
    NetworkDiagnosticsModelItem(unsigned role, const QString &roleTitle, const QModelIndex &source);
    // A group title, with an optional value of its own.
    NetworkDiagnosticsModelItem(const QString &title, const QString &secondText, const QModelIndex &source);

    QVariant data(int role) const override;

    unsigned roleNumber() const { return m_role; }
    bool isTitle() const { return m_isTitle; }

private:
    unsigned m_role;
    QPersistentModelIndex m_source;
    bool m_isTitle;
    QString m_title;
    QString m_secondText;
};
