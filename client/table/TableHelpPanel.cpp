/*
 * Fills the help screen with one row for each kind of hand and a text of the rules. All content is
 * built once in the constructor, so opening the panel again only resets the scrolling. The texts
 * are fixed and read nothing from the running table, so a change to the game's rules has to be
 * repeated here by hand.
 */
#include "table/TableHelpPanel.h"

#include "ui/Utility.h"

HandRankRowObject::HandRankRowObject(const QString& name, const QString& description, const QStringList& cards)
{
    txtHandName = new TextWidget(this, QStringLiteral("txtHandName"));
    txtHandDescription = new TextWidget(this, QStringLiteral("txtHandDescription"));
    txtHandName->SetText(name);
    txtHandDescription->SetText(description);
    // One image is made for each code, in the order given, so the cards appear as the list spells
    // them: AS, AH, AD gives three aces.
    for (const QString& card : cards) {
        auto* image = new ImageWidget(this, QStringLiteral("imgCard"));
        image->setPicture(Utility::GetCard(card));
        imgCards.append(image);
    }
}

TableHelpPanel::TableHelpPanel(QObject* parent)
    : Panel(parent)
{
    handRows = new RowList(this);
    txtRules = MakeText(QStringLiteral("txtRules"));
    btnClose = MakeButton(QStringLiteral("btnClose"));
    btnClose->OnTap(this, &TableHelpPanel::OnCloseButtonTap);

    struct Hand
    {
        const char* name;
        const char* description;
        QStringList cards;
    };
    // Rows appear in this order, strongest hand first. Each example has to fit its description:
    // 2D, 8D, JD share a suit without being in a row, while 4C, 5D, 6S are in a row with mixed
    // suits.
    const Hand hands[] = {
        {"Trail", "Three cards of the same rank. Three aces are the best hand of the game.", {"AS", "AH", "AD"}},
        {"Pure Sequence", "Three cards in a row, all of one suit.", {"QH", "KH", "AH"}},
        {"Sequence", "Three cards in a row, of mixed suits. A-K-Q is the highest, A-2-3 the next.", {"4C", "5D", "6S"}},
        {"Color", "Three cards of one suit that are not in a row.", {"2D", "8D", "JD"}},
        {"Pair", "Two cards of the same rank and one other card.", {"9C", "9H", "KS"}},
        {"High Card", "None of the above: the highest card decides, then the next.", {"3S", "7H", "KD"}},
    };
    // The names and descriptions are decoded as Latin-1, so a character outside that set would
    // come out garbled.
    for (const Hand& hand : hands)
        handRows->Append(
            new HandRankRowObject(QString::fromLatin1(hand.name), QString::fromLatin1(hand.description), hand.cards));

    // Adjacent literals join into one string, so each piece needs its own trailing space or line
    // break. SetMarkup is used instead of SetText because of the bold headings. As a check on the
    // betting figures below: at a stake of 10, a blind bet is 10 to 20 and a seen bet 20 to 40.
    txtRules->SetMarkup(QStringLiteral(
        "<b>The round</b>\n"
        "Every player at the table puts the boot amount into the pot and is dealt three cards face down. "
        "Players then take turns, clockwise, until one player is left or a show decides the winner. "
        "When two hands are of the same kind, the higher cards win.\n\n"
        "<b>Blind and seen</b>\n"
        "A blind player bets without looking at the cards. A blind bet is at least the current stake and at "
        "most twice it. Tap See to look at your cards: from then on you play seen, and a seen player bets "
        "twice to four times the stake. Pack gives up the hand and what you have bet.\n\n"
        "<b>Chaal</b>\n"
        "A bet of a seen player. The chaal limit of the table caps a single bet, and once the pot reaches the "
        "pot limit all remaining hands are shown.\n\n"
        "<b>Side show</b>\n"
        "A seen player may ask the seen player before them to compare hands in private. If that player "
        "accepts, the lower hand packs; if both are equal, the player who asked packs. The player asked may "
        "refuse.\n\n"
        "<b>Show</b>\n"
        "When only two players are left, either may pay for a show: both hands are turned over and the "
        "higher one takes the pot; equal hands go against the player who asked."));
}

// The panel object outlives a single showing, so the list could otherwise reopen where the reader
// left it.
void TableHelpPanel::OnShown()
{
    if (Utility* utility = Utility::Instance())
        utility->ScrollToTop(handRows);
}

void TableHelpPanel::OnCloseButtonTap()
{
    MyExtension::Close(this);
}
