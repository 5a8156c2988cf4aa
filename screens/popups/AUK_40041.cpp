/*
 * Builds a confirmation popup on the same form as the message popup, but with fixed resound texts
 * instead of message ids. The constructor sets fonts, places and keys; a derived class then fills
 * the three labels through the text setters. Both key slots only take the popup off the page
 * stack, so neither carries out the resound itself.
 */
#include "screens/popups/AUK_40041.h"

#include "screens/popups/MessagePopupForm.h"
#include "session/PageStack.h"
#include "widgets/FontRepository.h"
#include "widgets/PopupKeyIds.h"

#include <QLabel>

AUK_40041::AUK_40041(QWidget *parent, bool connectButtons, bool closeOnCompletion)
    : AUK_20002(parent)
    , m_form(new MessagePopupForm(this))
    , m_connectButtons(connectButtons)
    , m_closeOnCompletion(closeOnCompletion)
{
    setObjectName(QStringLiteral("AUK_40041"));
    setTitle(QString());
    m_form->topLabel->setFont(FontRepository::instance()->bold15());
    m_form->middleLabel->setFont(FontRepository::instance()->bold15());
    m_form->bottomLabel->setFont(FontRepository::instance()->normal15());
    // The question needs room for a longer consequence below it.
    m_form->middleLabel->setGeometry(134, 156, 370, 20);
    // The middle line ends at y 176; this one starts 15 px lower and runs to 265.
    m_form->bottomLabel->setGeometry(134, 191, 370, 74);
    setLeftButtonTextById(OkPopupKeyId);
    setRightButtonTextById(CancelPopupKeyId);
    setShadowVisible(true);
    if (m_connectButtons) {
        connect(this, &BasePopup::rightButtonClicked, this, &AUK_40041::cancelClicked);
        connect(this, &BasePopup::leftButtonClicked, this, &AUK_40041::okClicked);
    }
}

AUK_40041::~AUK_40041()
{
    // The form belongs to this popup and goes before the base class destructors run.
    delete m_form;
}

void AUK_40041::setConfirmText()
{
    m_form->topLabel->setFont(FontRepository::instance()->bold15());
    m_form->topLabel->setText(tr("_CONFIRM_RESOUND_POPUPTEXT1BODY"));
}

void AUK_40041::setWarningText()
{
    m_form->middleLabel->setText(tr("_WARNING_POPUPTEXT1BODY"));
}

void AUK_40041::setConsequenceText()
{
    m_form->bottomLabel->setText(tr("_RESOUND_CONSEQUENCE_POPUPTEXT3INFO"));
}

void AUK_40041::cancelClicked()
{
    PageStack::instance()->remove(this);
}

void AUK_40041::okClicked()
{
    PageStack::instance()->remove(this);
}

// The result is not shown: the right key only becomes the way out.
void AUK_40041::actionCompleted(bool)
{
    // An automatic close leaves the keys untouched.
    if (m_closeOnCompletion) {
        PageStack::instance()->remove(this);
        return;
    }
    setRightButtonVisible(true);
    // UniqueConnection keeps a repeated completion from connecting the slot twice.
    connect(this, &BasePopup::rightButtonClicked, this, &AUK_40041::okClicked, Qt::UniqueConnection);
}
