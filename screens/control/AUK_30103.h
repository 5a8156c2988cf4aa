#pragma once

#include "link/SimplePointInfo.h"
#include "listscreens/EventsSummaryViewer.h"
#include "listscreens/ForcedOutputsViewer.h"
#include "screens/status/EventsSummaryCommon.h"
#include "widgets/DisablementsAndStatusListDelegate.h"

#include <QSharedPointer>

class DisablementsAndStatusModel;

// Every forced point of the network in two card lists, forced inputs and
// forced outputs (all, on, or either pulse pattern). On the centred card
// the operator releases the force or disables or enables the point; the
// right key prints the list on the panel printer or saves it. The lists
// follow the controller's force maps.
class AUK_30103 final : public EventsSummaryCommon
{
    Q_OBJECT

public:
    // The I/O kinds of the two lists.
    enum IoKind { Inputs = 2, Outputs = 4 };

    AUK_30103(int accessLevel, int userLevel, QWidget *parent);
    ~AUK_30103() override;

    DisablementsAndStatusModel *inputsModel() const { return m_inputsModel.data(); }
    DisablementsAndStatusModel *outputsModel() const { return m_outputsModel.data(); }
    // Empties the model and fills it with the forced points of the kind;
    // the number of rows.
    int refillForcedModel(DisablementsAndStatusModel *model, int ioKind);

public slots:
    void unForcePoint();
    void forcedInputViewActivated();
    void forcedOutputViewActivated();
    void disableIsolateButton(int startRow, int endRow);
    void disableIsolateButton(int row);
    void disableIsolateButton();
    void dataArrived(SimplePointInfo info);
    void executeAction();
    void updateInputs();
    void updateOutputs();
    void updateOutputFilter();
    void print() override;
    void cancelIsolateAction();
    void closePopup();
    void checkAndUpdateFlavor() override;
    // The forced lists have no events of their own: saving is the right
    // key's report.
    void saveEventLog() override;

protected:
    // The page title alone over the panel the report was saved on.
    QString reportHeader() const override;

private:
    void showViewer(StatusViewer *viewer, int viewKind);
    DisablementsAndStatusModel *currentModel() const;
    // The centred card's point; false without a card in the middle.
    bool centredPoint(SimplePointInfo &point) const;

    EventsSummaryViewer m_inputsViewer;
    ForcedOutputsViewer m_outputsViewer;
    DisablementsAndStatusListDelegate m_inputsDelegate;
    DisablementsAndStatusListDelegate m_outputsDelegate;
    QSharedPointer<DisablementsAndStatusModel> m_inputsModel;
    QSharedPointer<DisablementsAndStatusModel> m_outputsModel;
    int m_outputForceKind = 0;
    int m_isolateCommand = 4;
    int m_viewKind = 1;
};
