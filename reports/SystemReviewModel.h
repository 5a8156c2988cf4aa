#pragma once

#include "paneldata/EquipmentRecord.h"

#include <QStandardItemModel>

class SystemReviewModelItem;

// What one panel is and which firmware runs on its boards, cards and bus
// modules, as a tree of sections built once from the replicated
// configuration.
class SystemReviewModel final : public QStandardItemModel
{
    Q_OBJECT

public:
    SystemReviewModel(quint8 panel, QObject *parent = nullptr);

    quint8 panel() const { return m_panel; }
    void buildSections();
    QHash<int, QByteArray> roleNames() const override;

    // The DIP-switch setting of a card address: "12  (0001100)".
    static QString cardAddressText(int address);

private:
    bool addPanelDetails(SystemReviewModelItem *section);
    bool addGuiDetails(SystemReviewModelItem *section);
    bool addGateways(SystemReviewModelItem *section);
    bool addNetworkCards(SystemReviewModelItem *section);
    bool addLoopCards(SystemReviewModelItem *section);
    bool addLoopCardsByCard(SystemReviewModelItem *section);
    bool addMorrickCards(SystemReviewModelItem *section);
    bool addSaldeenCards(SystemReviewModelItem *section);
    bool addExpansionCards(SystemReviewModelItem *section);

    bool addExpansionNode(SystemReviewModelItem *section, quint8 channelKind, quint8 number, int index,
                          const VersionRecord &entry);
    bool addRbusNode(SystemReviewModelItem *section, int index, quint8 number, const VersionRecord &entry);
    void addLnetNode(SystemReviewModelItem *section, quint8 number, const VersionRecord &entry);
    // A node group: its region, firmware and build date.
    void addNodeGroup(SystemReviewModelItem *section, const QString &label, const QString &region,
                      const QString &version, const QString &buildDate);
    static SystemReviewModelItem *addDetailRow(QStandardItem *parent, const QString &label, const QString &value,
                                               bool unknownWhenEmpty);

    quint8 m_panel;
    int m_equipmentType;
};
