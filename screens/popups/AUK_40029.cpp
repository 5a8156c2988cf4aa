/*
 * Builds the waiting popup of a commissioning task around a single centred label. setMessage() and
 * setProgressText() both write that label, so the later call wins and progressText() returns
 * whichever text stands there. Until the owner calls either, it says that the operation is
 * awaited.
 */
#include "screens/popups/AUK_40029.h"

#include "widgets/FontRepository.h"
#include "widgets/TextIdTable.h"
#include "widgets/PopupKeyIds.h"

#include <QLabel>

namespace {


// Built once, on the first call. The order of the keys must match AUK_40029::Message, whose values
// start at 1: PollAddress255 is 2 and belongs to the second key.
const TextIdTable &messages()
{
    static const TextIdTable table(
        "AUK_40029", {
                         QT_TRANSLATE_NOOP("AUK_40029", "_LOOP_SHUTTING_DOWN_POPUPTEXT5INFO"),
                         QT_TRANSLATE_NOOP("AUK_40029", "_POLL_255_PROGRESS_POPUPTEXT5INFO"),
                         QT_TRANSLATE_NOOP("AUK_40029", "_WAITING_FOR_OPERATION_POPUPTEXT5INFO"),
                         QT_TRANSLATE_NOOP("AUK_40029", "_WAITING_FOR_PANEL_RESPONSE_PROGRESS_POPUPTEXT5INFO"),
                     });
    return table;
}

} // namespace

AUK_40029::AUK_40029(QWidget *parent)
    : AUK_20003(parent)
    , m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("AUK_40029"));
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setGeometry(134, 126, 370, 100);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setFont(FontRepository::instance()->normal15());
    setTitle(tr("_SIMPLE_COMMISSIONING_POPUPTITLE"));
    setMessage(WaitingForOperation);
    setLeftButtonVisible(false);
    setRightButtonTextById(CancelPopupKeyId);
}

QString AUK_40029::progressText() const
{
    return m_label->text();
}

void AUK_40029::setProgressText(const QString &text)
{
    m_label->setText(text);
}

void AUK_40029::setMessage(int id)
{
    m_label->setText(messages().text(id));
}
