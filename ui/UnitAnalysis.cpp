/*
 * Puts the answers of a background analysis into three labels and a hint button. Nothing here
 * waits for a search: a timer rereads the analysis and the game's points on each tick and rewrites
 * the texts. A new deal, a hint request or the window being shown first goes to the analysis, then
 * makes sure the timer runs, then refreshes at once rather than at the next tick. A found hint
 * leaves as a signal.
 */
#include "UnitAnalysis.h"

#include "CompanionWindow.h"
#include "GameState.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cmath>

TFormAnalysis *FormAnalysis = nullptr;

namespace {

constexpr int ClientWidth = 200;
constexpr int ClientHeight = 112;

constexpr int Left = 10;
constexpr int LabelWidth = 180;
constexpr int LabelHeight = 16;
constexpr int ParTop = 10;
constexpr int ScoreTop = 32;
constexpr int VerdictTop = 54;
constexpr int ButtonTop = 80;
constexpr int ButtonWidth = 90;
constexpr int ButtonHeight = 23;

constexpr int PollMilliseconds = 100;

QLabel *MakeLabel(QWidget &parent, const char *name, int top)
{
    auto *label = new QLabel(&parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(Left, top, LabelWidth, LabelHeight);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}

TFormAnalysis::TFormAnalysis(const GameState &g, AnalysisLimits limits) :
    LabelPar(MakeLabel(*this, "LabelPar", ParTop)), LabelScore(MakeLabel(*this, "LabelScore", ScoreTop)),
    LabelVerdict(MakeLabel(*this, "LabelVerdict", VerdictTop)),
    ButtonHint(new QPushButton(tr("Podpowiedź"), this)), game(g),
    analysis(g, limits, [this](const SolverMove &move) { emit HintFound(move.Col, move.Row); }),
    poll(new QTimer(this))
{
    SetUpCompanion(*this, tr("Analiza"), ClientWidth, ClientHeight);
    ButtonHint->setObjectName(QStringLiteral("ButtonHint"));
    ButtonHint->setGeometry(Left, ButtonTop, ButtonWidth, ButtonHeight);
    poll->setInterval(PollMilliseconds);
    connect(ButtonHint, &QPushButton::clicked, this, [this] { ButtonHintClick(); });
    // Refreshing before the stop test leaves the final result in the labels when a hidden window's
    // last search has ended.
    connect(poll, &QTimer::timeout, this, [this] {
        Refresh();
        if (!isVisible() && !Searching())
            poll->stop();
    });
    Refresh();
}

void TFormAnalysis::DealStarted()
{
    // Must precede KeepPolling(), which for a hidden window starts the timer only if a search is
    // already under way.
    analysis.DealStarted();
    KeepPolling();
    Refresh();
}

void TFormAnalysis::ButtonHintClick()
{
    if (game.GameOver || !analysis.HasDeal())
        return;
    analysis.AskHint();
    KeepPolling();
    Refresh();
}

bool TFormAnalysis::Searching() const
{
    return analysis.ParSearching() || analysis.HintSearching();
}

bool TFormAnalysis::Polling() const
{
    return poll->isActive();
}

int TFormAnalysis::SearchesStarted() const
{
    return analysis.SearchesStarted();
}

void TFormAnalysis::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    analysis.Enable();
    KeepPolling();
    Refresh();
}

void TFormAnalysis::KeepPolling()
{
    // Starting an active QTimer restarts its interval, so frequent calls would keep putting off
    // the next tick.
    if ((isVisible() || Searching()) && !poll->isActive())
        poll->start();
}

void TFormAnalysis::Refresh()
{
    LabelPar->setText(ParText());
    LabelScore->setText(tr("Wynik: %1").arg(game.Points));
    LabelVerdict->setText(VerdictText());
    ButtonHint->setEnabled(analysis.HasDeal() && !game.GameOver && !analysis.HintSearching());
}

QString TFormAnalysis::ParText() const
{
    if (const auto par = analysis.Par())
        return tr("Par: %1 (%2 s, %n rdzeni)", nullptr, analysis.ParThreads())
            .arg(*par)
            .arg(analysis.ParSeconds().count());
    // A hint search alone also passes this test; with no par search to measure, the text then
    // shows 0%.
    if (!analysis.HasDeal() || !Searching())
        return tr("Par: –");
    const double progress = analysis.ParSearching() ? analysis.Progress() : 0.0;
    // Rounded down, so 0.999 reads 99% and 100% appears only at full progress.
    return tr("Par: liczę… %1%").arg(static_cast<int>(std::floor(progress * 100.0)));
}

QString TFormAnalysis::VerdictText() const
{
    const auto par = analysis.Par();
    // Blank until the game is over and the par is known, whichever comes last.
    if (!par || !game.GameOver)
        return {};
    // Equalling the par counts as reaching it; with a par of 500, 480 points fall 20 short.
    if (game.Points >= *par)
        return tr("Par osiągnięty!");
    return tr("Do paru zabrakło %1 pkt.").arg(*par - game.Points);
}
