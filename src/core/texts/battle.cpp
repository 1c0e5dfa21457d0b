/*
 * Holds the Japanese texts for a battle from start to result: continuing for diamonds, retiring,
 * resuming from a checkpoint, and reporting what became of a sortie or clear from an earlier run.
 * Numbered placeholders fix the order of the arguments, so a reworded text may move them but must
 * keep their numbers. In InGameRetryConfirmMessage, for example, {0} is the price in diamonds and
 * {1} the number the player holds.
 */
#include "core/texts/battle.h"

namespace Vantle {

// The battle.
const char* const GameString::InGameRetryConfirmMessage = "ダイヤ{0}個でコンティニューしますか？ \n(所持ダイヤ {1})";
const char* const GameString::InGameMenuGoaldLabel = "獲得したゴールド：{0}";
const char* const GameString::InGameMenuEvaluation = "・{0}";
// {0} is the goal's own text and {1} a turn number: with 3 for {1}, the goal is followed by
// （いま3ターン目）.
const char* const GameString::InGameMenuEvaluationTurnSoFar = "{0}（いま{1}ターン目）";
const char* const GameString::InGameConfirmEmergencyWave = "緊急ウェイブに参加しますか";
const char* const GameString::InGameRetryWarning = "コンティニューしない場合、獲得物は失われます";
const char* const GameString::InGameRetryConfirmLabel = "コンティニュー";
// The second question, after the player has declined to continue; the message below spells out
// that the battle is left for the home screen.
const char* const GameString::InGameRetryLastConfirmLabel = "本当にあきらめますか？";
const char* const GameString::InGameRetryLastConfirmMessage =
    "コンティニューせずにホーム画面に戻ります。よろしいですか？";
const char* const GameString::InGameLackChargePointMessage = "ダイヤの所持数が不足しています。\nダイヤを購入しますか？";
const char* const GameString::InGameMenuItemLabel = "獲得したアイテム";
const char* const GameString::InGameMenuCharacterLabel = "救出したメンバー";
const char* const GameString::InGameMenuEvaluationLabel = "評価";
// The word リタイア is split across two literals, which join without a gap; anything added at the seam
// would break the word.
const char* const GameString::InGameRetireConfirmMessage =
    "獲得した経験値、ゴールド、アイテム、メンバーは入手できなくなります。\n評価の達成状況もクリアされます。\n本当にリ"
    "タイアしますか？";
const char* const GameString::InGameMissionFaildMessage = "諦めないで";
const char* const GameString::InGameContinueMessage = "任務、続行ね";
const char* const GameString::ResultRewardItemLabel = "獲得したアイテム";
const char* const GameString::ResultRewardNoItemMessage = "獲得したアイテムはありません";
const char* const GameString::ResultRewardCharacterLabel = "救出したメンバー";
const char* const GameString::ResultRewardNoCharacterMessage = "救出したメンバーはいません";
const char* const GameString::ConfirmInGameResume = "中断データがあります。\n中断データから再開しますか？";
// Asked when the player turns down the resume: the checkpoint is lost and the stamina spent is not
// returned.
const char* const GameString::LastConfirmInGameResume =
    "中断データは消えてしまいますがよろしいですか？\n(消費された行動力はもどってきません)";
const char* const GameString::DeleteInGameResume =
    "ゲームデータが更新されたため中断データの続きを遊ぶことができません。";
// The sortie was accepted, so its stamina is spent even though there is no battle to play.
const char* const GameString::PendingAreaStartLostMessage =
    "前回の出撃は受け付けられていますが、そのバトルを用意できませんでした。\n消費した行動力はもどってきません。";
const char* const GameString::PendingAreaStartEndedMessage = "前回の出撃のバトルはすでに終了しています。";
// Here it is not known whether the sortie was accepted, so the loss of stamina is stated as a
// condition.
const char* const GameString::PendingAreaStartTooOldMessage =
    "前回の出撃から時間が経ちすぎたため、そのバトルを再開できません。\n出撃が受け付けられていた場合、消費した行動力は"
    "もどってきません。";
// Arguments are area, gold, experience, items and members: 300, 50, 2 and 1 after the area read as
// ゴールド300と経験値50、アイテム2個とメンバー1人.
const char* const GameString::PendingAreaClearCountedMessage =
    "前回の「{0}」のクリアは記録されています。\nゴールド{1}と経験値{2}、アイテム{3}個とメンバー{4}人を獲得しました。";
// Takes the area alone, as the rewards were received earlier and are not listed again.
const char* const GameString::PendingAreaClearCountedEarlierMessage =
    "前回の「{0}」のクリアは記録されています。\n報酬は受け取り済みです。";
const char* const GameString::PendingAreaClearNotCountedMessage = "前回の「{0}」のクリアは記録されませんでした。";
// Takes the same five arguments in the same order as PendingAreaClearCountedMessage.
const char* const GameString::WonBattleReportedMessage =
    "「{0}」をクリアしました。\nゴールド{1}と経験値{2}、アイテム{3}個とメンバー{4}人を獲得しました。";
// Leaves the outcome open: the clear may or may not have been recorded.
const char* const GameString::PendingAreaClearTooOldMessage =
    "前回の「{0}」から時間が経ちすぎたため、クリアが記録されたかを確認できませんでした。";

// A step of the battle failed.
const char* const GameString::InGameFailureBackToTurnStartMessage =
    "エラーが発生したため、このターンのはじめからバトルをやり直します。";
// Yes retires; no replays the turn from its start. The text explains the no, so the buttons must
// keep these meanings.
const char* const GameString::InGameFailedAgainAtTurnStartQuestion =
    "同じところで再びエラーが発生しました。\nリタイアしますか？\n（いいえを選ぶと、このターンのはじめからもう一度"
    "やり直します）";
const char* const GameString::InGameFailureGoingBackMessage =
    "エラーが発生したため、最後に中断データを保存したところからバトルを再開します。";
// The same question with a different no: the battle resumes from the last saved checkpoint, which
// may lie further back than the turn's start.
const char* const GameString::InGameFailedAgainQuestion =
    "同じところで再びエラーが発生しました。\nリタイアしますか？\n（いいえを選ぶと、最後に中断データを保存した"
    "ところからもう一度再開します）";
const char* const GameString::InGameFailureBackToTitleMessage =
    "エラーが発生したため、バトルを続けることができません。\nタイトルへ戻ります。";

// A battle that cannot start or resume, a warning, and the result's evaluation.
const char* const GameString::InGameCannotStartMessage = "ミッションを開始できませんでした。\nホームへ戻ります。";
const char* const GameString::InGameCannotResumeMessage = "中断データの読み込みに失敗しました。\nホームへ戻ります。";
const char* const GameString::InGamePenaltyWarningMessage = "もうすぐペナルティ";
const char* const GameString::ResultEvaluationNotAchieveMessage = "残念！次回の成功を祈る";

}  // namespace Vantle
