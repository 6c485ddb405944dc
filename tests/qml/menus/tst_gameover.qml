import QtQuick 2.12
import QtTest 1.12

// The game-over panel after a real end of game: the saved score found in the
// best-scores list, the statistics, the tip, renaming the saved score through
// the real score table, the keys between its parts, and Continue.
Item {
    width: 1920
    height: 1080

    MenuCase {
        id: gameOver

        readonly property var tips: ["The more you eat, the longer you get", "Some wormholes are fakes",
            "Eat healthy foods while invincible", "Playgrounds can be cruel",
            "A snake with no body can't bite itself", "Mystery box effects stack!",
            "Try eating all the mystery boxes at once!", "Eat quickly for big combo bonuses",
            "Every level has its secret", "Some mysteries are scary", "Higher levels have bigger bonuses",
            "Nightmares eventually fade"]

        name: "GameOver"

        // A known table: three rows of other players, best first.
        function init() {
            highScores.wipeLocalScores();
            highScores.saveLocalScore("Ann", 5000);
            highScores.saveLocalScore("Bob", 3000);
            highScores.saveLocalScore("Cid", 1000);
            hsModel.refresh();
        }

        // A game played from the title and lost with this final score.
        function playAndLose(finalScore, saved) {
            loadTitle(1920, 1080, saved);
            startGame();
            endGameWith(finalScore);
        }

        function row(i) {
            return { name: hsModel.data(hsModel.index(i, 1)), score: hsModel.data(hsModel.index(i, 2)) };
        }

        // The list stands on the new score wherever it ranks; the panel shows
        // the final score in white, or red below zero.
        function test_shown_after_the_end_data() {
            return [
                { tag: "best", score: 6000, row: 0, color: "white" },
                { tag: "middle", score: 2000, row: 2, color: "white" },
                { tag: "zero", score: 0, row: 3, color: "white" },
                { tag: "below zero", score: -100, row: 3, color: "red" }
            ];
        }
        function test_shown_after_the_end(data) {
            playAndLose(data.score);
            compare(shown(), "gameOverPanel");
            compare(focused(), "gameOverExit");
            var view = obj("highScoreView");
            compare(view.count, 4);
            compare(view.currentIndex, data.row);
            compare(row(data.row).name, "Menu Tester");
            compare(row(data.row).score, data.score);
            compare(view.currentItem.text, "Menu Tester: " + data.score);
            sameColor(view.currentItem.color, "white");
            sameColor(view.itemAtIndex(data.row === 0 ? 1 : 0).color, "yellow");

            var finalScore = obj("finalScore");
            compare(finalScore.text, String(data.score));
            sameColor(finalScore.color, data.color);
            compare(obj("inspirationalMessage").text, "You Died!");
            verify(tips.indexOf(obj("proTips").text) >= 0, obj("proTips").text);
            compare(obj("proTipsShadow").text, obj("proTips").text);
            compare(obj("playerNameFld").text, "Menu Tester");
        }

        // The statistics of the game that just ended, one row per counter.
        function test_statistics() {
            playAndLose(1200);
            var view = obj("gameStatsView");
            compare(view.count, 27);
            view.currentIndex = 0;
            compare(view.currentItem.text, "Level Reached: " + g.stats.maxLevel);
            sameColor(view.currentItem.color, "white");
            sameColor(view.itemAtIndex(1).color, "yellow");
            var last = obj("gameStatsMdl").get(26);
            compare(last.name + ": " + last.value, "Killed by: " + g.stats.killedBy);
        }

        // A tip is drawn each time the panel shows and each time it hides.
        function test_tip_drawn_on_show_and_hide() {
            loadTitle(1920, 1080);
            startGame();
            g.scriptDraws([11.5 / 12]);
            endGameWith(10);
            compare(obj("proTips").text, tips[11]);
            g.scriptDraws([0.5 / 12]);
            obj("gameOverExit").handleButton();
            compare(obj("proTips").text, tips[0]);
            startGame();
            g.scriptDraws([4.5 / 12]);
            endGameWith(10);
            compare(obj("proTips").text, tips[4]);
        }

        function test_layout_data() {
            return [
                { tag: "1920x1080", w: 1920, h: 1080 },
                { tag: "1280x1024", w: 1280, h: 1024 }
            ];
        }
        function test_layout(data) {
            loadTitle(data.w, data.h);
            startGame();
            endGameWith(2000);
            var W = data.w, H = data.h;
            var panel = rect(obj("gameOverPanel"));
            var P = panel.w, Q = panel.h;
            near(P, 0.55 * W, "panel width", 0.01);
            near(Q, 0.55 * H, "panel height", 0.01);
            near(panel.x + P / 2, W / 2, "panel centre x");
            near(panel.y + Q / 2, H / 2, "panel centre y");

            var died = rect(obj("inspirationalMessage"));
            near(died.y - panel.y, Q / 15, "You Died! top", 0.01);
            near(died.x + died.w / 2, W / 2, "You Died! centre");
            compare(obj("inspirationalMessage").font.pixelSize, Math.round(0.13 * P));
            var score = rect(obj("finalScore"));
            near(score.y, died.y + died.h, "score top", 0.01);
            near(score.x + score.w / 2, W / 2, "score centre");
            var field = rect(obj("playerNameFld"));
            near(field.y, score.y + score.h + Q / 15, "name top", 0.01);
            near(field.w, 7 * H / 15, "name width", 0.01);
            near(field.h, H / 10, "name height", 0.01);
            near(field.x + field.w / 2, W / 2, "name centre");
            verify(obj("playerNameFld").clip);

            var stats = rect(obj("gameStatsView"));
            near(stats.x, panel.x + 10, "stats left", 0.01);
            near(stats.y, died.y + died.h + 5, "stats top", 0.01);
            near(stats.w, P / 3, "stats width", 0.01);
            near(stats.h, Q / 2.2, "stats height", 0.01);
            var best = rect(obj("highScoreView"));
            near(best.x + best.w, panel.x + P - 10, "best right", 0.01);
            near(best.y, died.y + died.h + 10, "best top", 0.01);
            near(best.w, P / 3, "best width", 0.01);
            var lists = [["gameStats", stats], ["highScore", best]];
            for (var i = 0; i < lists.length; i++) {
                var up = rect(obj(lists[i][0] + "Up"));
                var down = rect(obj(lists[i][0] + "Down"));
                var list = lists[i][1];
                near(up.y + up.h, list.y - 20, lists[i][0] + " up arrow", 0.01);
                near(down.y, list.y + list.h + 20, lists[i][0] + " down arrow", 0.01);
                near(up.x + up.w / 2, list.x + list.w / 2, lists[i][0] + " up centre");
                near(down.x + down.w / 2, list.x + list.w / 2, lists[i][0] + " down centre");
            }

            var exit = rect(obj("gameOverExit"));
            near(exit.w, P / 4, "continue width", 0.01);
            near(exit.x + exit.w / 2, W / 2, "continue centre");
            near(panel.y + Q - (exit.y + exit.h), H / 75, "continue bottom", 0.01);

            // The tip's centre on the panel's left edge, 0.1 Q above the
            // bottom, turned clockwise.
            var tip = obj("proTips");
            var c = tip.mapToItem(scene, tip.width / 2, tip.height / 2);
            near(c.x, panel.x, "tip centre x");
            near(c.y, panel.y + 0.9 * Q, "tip centre y");
            compare(tip.rotation, 30);
            compare(tip.font.pixelSize, Math.round(0.02 * W));
        }

        // The panel's key table; "same" keys are not taken.
        function test_keys_data() {
            return [
                { tag: "continue left", from: "gameOverExit", key: Qt.Key_Left, to: "gameStatsView" },
                { tag: "continue right", from: "gameOverExit", key: Qt.Key_Right, to: "highScoreView" },
                { tag: "continue up", from: "gameOverExit", key: Qt.Key_Up, to: "playerNameFld" },
                { tag: "continue down", from: "gameOverExit", key: Qt.Key_Down, to: "gameOverExit" },
                { tag: "stats right", from: "gameStatsView", key: Qt.Key_Right, to: "gameOverExit" },
                { tag: "stats left", from: "gameStatsView", key: Qt.Key_Left, to: "gameStatsView" },
                { tag: "scores left", from: "highScoreView", key: Qt.Key_Left, to: "gameOverExit" },
                { tag: "scores right", from: "highScoreView", key: Qt.Key_Right, to: "highScoreView" }
            ];
        }
        function test_keys(data) {
            playAndLose(2000);
            obj(data.from).focus = true;
            keyClick(data.key);
            compare(focused(), data.to);
            compare(shown(), "gameOverPanel");
        }

        // A focused list shows it with green arrows; Up and Down move its
        // current row and stop at the ends; the list scrolls along.
        function test_list_rows_data() {
            return [
                { tag: "statistics", list: "gameStatsView", arrows: "gameStats", key: Qt.Key_Left },
                { tag: "best scores", list: "highScoreView", arrows: "highScore", key: Qt.Key_Right }
            ];
        }
        function test_list_rows(data) {
            // Enough rows to scroll the best scores as well.
            for (var i = 0; i < 20; i++)
                highScores.saveLocalScore("Filler " + i, 100 + i);
            hsModel.refresh();
            playAndLose(2000);
            var view = obj(data.list);
            var up = obj(data.arrows + "Up"), down = obj(data.arrows + "Down");
            sameColor(up.color, "white");
            keyClick(data.key);
            compare(focused(), data.list);
            sameColor(up.color, "green");
            sameColor(down.color, "green");

            view.currentIndex = 0;
            keyClick(Qt.Key_Up);
            compare(view.currentIndex, 0);
            keyClick(Qt.Key_Down);
            compare(view.currentIndex, 1);
            for (i = 0; i < view.count + 3; i++)
                keyClick(Qt.Key_Down);
            compare(view.currentIndex, view.count - 1);
            compare(focused(), data.list);
            // The last row is in view.
            waitForRendering(view);
            var item = view.currentItem;
            verify(item.y + item.height <= view.contentY + view.height + 1,
                   "last row below the view: " + item.y + " vs " + view.contentY);
            verify(view.contentY > 0, "the list did not scroll");

            // Back to Continue: white again.
            keyClick(data.key === Qt.Key_Left ? Qt.Key_Right : Qt.Key_Left);
            compare(focused(), "gameOverExit");
            sameColor(up.color, "white");
            sameColor(down.color, "white");
        }

        // Finishing the edit stores the name, renames this game's score in
        // the real table once, refreshes the list on the renamed row and
        // gives Continue the focus.
        function test_rename_data() {
            return [
                { tag: "return", name: "Zed", finish: "return" },
                { tag: "enter", name: "Zed", finish: "enter" },
                { tag: "pointer onto Continue", name: "Zed", finish: "hover" },
                { tag: "empty name", name: "", finish: "return" },
                { tag: "same name", name: "Menu Tester", finish: "return" }
            ];
        }
        function test_rename(data) {
            playAndLose(2000);
            var field = obj("playerNameFld");
            updates.clear();
            sameColor(field.color, "#BBFFBB");
            verify(!field.cursorVisible);
            keyClick(Qt.Key_Up);
            compare(focused(), "playerNameFld");
            sameColor(field.color, "white");
            verify(field.cursorVisible);
            keyClick(Qt.Key_A, Qt.ControlModifier);
            if (data.name === "")
                keyClick(Qt.Key_Backspace);
            for (var i = 0; i < data.name.length; i++)
                keyClick(data.name.charAt(i));
            compare(field.text, data.name);
            if (data.finish === "return")
                keyClick(Qt.Key_Return);
            else if (data.finish === "enter")
                keyClick(Qt.Key_Enter);
            else
                mouseMove(obj("gameOverExit"), 10, 10);
            tryCompare(obj("gameOverExit"), "activeFocus", true, patience);
            compare(scene.playerName, data.name);
            compare(updates.count, 1);
            var view = obj("highScoreView");
            compare(view.currentIndex, 2);
            compare(row(2).name, data.name);
            compare(row(2).score, 2000);
            compare(view.currentItem.text, data.name + ": 2000");
            compare(row(1).name, "Bob");
            tryVerify(function() { return settingsText().indexOf("yourname=" + data.name + "\n") >= 0; }, patience,
                      settingsText());

            // The next game saves under the new name.
            obj("gameOverExit").handleButton();
            startGame();
            endGameWith(4000);
            compare(row(1).name, data.name);
            compare(row(1).score, 4000);
        }

        // The field holds at most 20 characters and takes letters as typing.
        function test_name_length() {
            playAndLose(2000, { yourname: "ABCDEFGHIJKLMNOPQRST" });
            var field = obj("playerNameFld");
            compare(field.text, "ABCDEFGHIJKLMNOPQRST");
            field.focus = true;
            keyClick(Qt.Key_End);
            var boxes = g.entityCnt;
            keyClick("n");
            compare(field.text, "ABCDEFGHIJKLMNOPQRST");
            compare(g.entityCnt, boxes, "a letter typed in the field reached the game");
            keyClick(Qt.Key_Backspace);
            keyClick("n");
            compare(field.text, "ABCDEFGHIJKLMNOPQRSn");
            keyClick(Qt.Key_Return);
            compare(scene.playerName, "ABCDEFGHIJKLMNOPQRSn");
            compare(row(2).name, "ABCDEFGHIJKLMNOPQRSn");
        }

        // Continue goes back to the title over the level's own background,
        // with Play! focused; a game on levels 11 to 20 leaves no landscape.
        function test_continue_data() {
            return [
                { tag: "click", how: "click" },
                { tag: "return", how: "return" },
                { tag: "enter", how: "enter" }
            ];
        }
        function test_continue(data) {
            playAndLose(2000);
            obj("scrollingBack").visible = true;
            if (data.how === "click")
                mouseClick(obj("gameOverExit"));
            else
                keyClick(data.how === "return" ? Qt.Key_Return : Qt.Key_Enter);
            compare(shown(), "mainPanel");
            compare(focused(), "playbutton");
            verify(!obj("scrollingBack").visible);
            verify(!obj("heartbeat").running);
        }

        // Continue from the name field, as a touch would press it: the title
        // keeps the focus that Continue gave it.
        function test_continue_while_editing() {
            playAndLose(2000);
            obj("playerNameFld").focus = true;
            keyClick("x");
            obj("gameOverExit").handleButton();
            compare(shown(), "mainPanel");
            compare(focused(), "playbutton");
            compare(scene.playerName, "Menu Testerx");
        }

        // Every save and rename of the real score table.
        SignalSpy {
            id: updates
            target: highScores
            signalName: "highScoresUpdated"
        }
    }
}
