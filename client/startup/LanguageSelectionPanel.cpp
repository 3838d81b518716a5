/*
 * Shows four language names and turns a tap on one of the buttons into the app's current language.
 * The constructor ties each button to its own slot, and the slots differ only in the Language
 * value they pass to Choose. Choose does the work and replaces this panel with the login panel.
 */
#include "startup/LanguageSelectionPanel.h"

#include "ui/UIManager.h"

LanguageSelectionPanel::LanguageSelectionPanel(QObject* parent)
    : Panel(parent)
{
    txtEnglishBtn = MakeText(QStringLiteral("txtEnglishBtn"));
    txtHindiBtn = MakeText(QStringLiteral("txtHindiBtn"));
    txtGujaratiBtn = MakeText(QStringLiteral("txtGujaratiBtn"));
    txtMarathiBtn = MakeText(QStringLiteral("txtMarathiBtn"));
    btnSetEnglishLanguage = MakeButton(QStringLiteral("btnSetEnglishLanguage"));
    btnSetHindiLanguage = MakeButton(QStringLiteral("btnSetHindiLanguage"));
    btnSetGujaratiLanguage = MakeButton(QStringLiteral("btnSetGujaratiLanguage"));
    btnSetMarathiLanguage = MakeButton(QStringLiteral("btnSetMarathiLanguage"));
    btnSetEnglishLanguage->OnTap(this, &LanguageSelectionPanel::SetEnglishLanguage);
    btnSetHindiLanguage->OnTap(this, &LanguageSelectionPanel::SetHindiLanguage);
    btnSetGujaratiLanguage->OnTap(this, &LanguageSelectionPanel::SetGujaratiLanguage);
    btnSetMarathiLanguage->OnTap(this, &LanguageSelectionPanel::SetMarathiLanguage);
}

void LanguageSelectionPanel::OnShown()
{
    // Filled when the panel is shown rather than in the constructor, so the names are read from
    // LanguageText anew.
    txtEnglishBtn->SetText(LanguageText::EnglishText());
    txtHindiBtn->SetText(LanguageText::HindiText());
    txtGujaratiBtn->SetText(LanguageText::GujaratiText());
    txtMarathiBtn->SetText(LanguageText::MarathiText());
}

void LanguageSelectionPanel::SetEnglishLanguage()
{
    Choose(Language::English);
}

void LanguageSelectionPanel::SetHindiLanguage()
{
    Choose(Language::Hindi);
}

void LanguageSelectionPanel::SetGujaratiLanguage()
{
    Choose(Language::Gujarati);
}

void LanguageSelectionPanel::SetMarathiLanguage()
{
    Choose(Language::Marathi);
}

void LanguageSelectionPanel::Choose(Language language)
{
    UIManager* ui = UIManager::Instance();
    // Comes before the login panel opens, because LoginPanel::OnShown fetches its labels from
    // LanguageText at that moment.
    ui->SetCurrentLanguage(language);
    MyExtension::Close(this);
    MyExtension::Open(ui->GetPanel(QStringLiteral("loginPanel")));
}
