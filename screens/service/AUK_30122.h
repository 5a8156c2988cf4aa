#pragma once

#include "widgets/AUK_90001A.h"

class AUK_90005;
class AUK_90007;
class QLabel;

// A debug setting: forces the whole interface into one of the translator's
// languages, whatever the configuration selects, until another choice or a
// restart; "default" switches the override off. The page's own texts are
// fixed English, so it stays readable in any language.
class AUK_30122 final : public AUK_90001A
{
    Q_OBJECT

public:
    explicit AUK_30122(QWidget *parent = nullptr);
    ~AUK_30122() override;

    int selectedLanguage() const { return m_selectedLanguage; }

public slots:
    void setLanguageButtonPressed();
    void upPressed();
    void downPressed();
    void languageChanged();
    void setLanguageString();

private:
    QLabel *m_title;
    AUK_90007 *m_scrollUpButton;
    QLabel *m_description;
    QLabel *m_selection;
    AUK_90007 *m_scrollDownButton;
    AUK_90005 *m_setLanguageButton;
    int m_selectedLanguage;
};
