import QtQuick 2.12
import QtQuick.Window 2.12
import QtMultimedia 5.12
import QtQuick.Controls 2.12
import Qt.labs.settings 1.1
import QtQml 2.12
import QtGamepad 1.12
import "glidewyrm.js" as Game
import "ScreenPad.js" as ScreenPad

// The scene root. The rules script and the entities read and write the
// properties below, and the ids inside, by their bare names.
Rectangle {
    id: gameRect

    // Lets a test that holds the scene reach the one instance of the rules
    // script.
    readonly property var rules: Game

    property string backgroundFile: "Backgrounds/Background-(1).gif"
    property int gameGridSizeDelta: 0
    property int gameWidth: 22 + gameGridSizeDelta
    // Two more columns give one more row; the floor holds below zero too.
    property int gameHeight: 13 + Math.floor(gameGridSizeDelta / 22 * 13)
    // Square cells of whole pixels, small enough for the grid to fit both ways.
    property int cellHeight: Math.min(Math.floor(height / gameHeight), Math.floor(width / gameWidth))
    property int cellWidth: cellHeight
    property real musicVolume: 0.7
    property real effectsVolume: 0.7
    property string playerName: "Your Name"
    property bool musicIsOn: true
    property color gutterColor: "#111122"
    property real gutterOpacity: 0
    property bool helpHasBeenSeen: false
    property bool helpFromPlay: false
    // Where the pointer was last seen, in this item's coordinates; null until
    // it has been seen at all. A menu button holds it against where it meets
    // the pointer, to tell a pointer that moved onto it from one at rest that
    // the button has appeared under.
    property var pointerSeenAt: null

    width: 1920
    height: 1080
    // Transparent, so the window's own colour shows wherever the screen
    // effects shift, turn or shrink mainwin.
    color: Qt.rgba(0, 0, 0, 0)

    // The saved preferences; the keys are the property names. The file is
    // outside input. A volume is loaded into a property of its own and
    // reaches the root, which the sounds and the sliders follow, only once it
    // lies in 0..1; from then on it follows the root and is stored from it.
    Settings {
        id: settings

        property alias yourname: gameRect.playerName
        property alias musicIsOn: gameRect.musicIsOn
        property real musicVolume: gameRect.musicVolume
        property real effectsVolume: gameRect.effectsVolume

        // Anything that is not a number keeps the default.
        function saneVolume(saved, byDefault) {
            return isNaN(saved) ? byDefault : Math.min(1, Math.max(0, saved));
        }

        objectName: "settings"

        Component.onCompleted: {
            // The store reads an empty text back as no value, so a name that
            // the player cleared would turn into the default again.
            if (value("yourname", gameRect.playerName) === "")
                gameRect.playerName = "";
            // The field takes no more, and a longer name would be saved with
            // every score.
            var longest = playerNameFld.maximumLength;
            if (gameRect.playerName.length > longest)
                gameRect.playerName = gameRect.playerName.substring(0, longest);
            gameRect.musicVolume = saneVolume(musicVolume, gameRect.musicVolume);
            gameRect.effectsVolume = saneVolume(effectsVolume, gameRect.effectsVolume);
            musicVolume = Qt.binding(function() { return gameRect.musicVolume; });
            effectsVolume = Qt.binding(function() { return gameRect.effectsVolume; });
        }
    }

    Behavior on gutterOpacity {
        NumberAnimation { duration: 333 }
    }

    // Under mainwin: a tap that nothing inside takes steers by the window's
    // diagonals, read in window coordinates that no screen effect changes.
    // It also follows the pointer wherever no button lies under it.
    MouseArea {
        id: gameplayMouse
        anchors.fill: parent
        hoverEnabled: true
        onEntered: gameRect.pointerSeenAt = Qt.point(mouseX, mouseY)
        onPositionChanged: gameRect.pointerSeenAt = Qt.point(mouse.x, mouse.y)
        onClicked: Game.keyPressed(ScreenPad.getDirection(gameRect, mouse.x, mouse.y))
    }

    Gamepad {
        id: gamepad1
        deviceId: GamepadManager.connectedGamepads.length > 0 ? GamepadManager.connectedGamepads[0] : -1
    }
    // The controller that connected last takes over, and keeps the game
    // even after it is unplugged.
    Connections {
        target: GamepadManager
        function onGamepadConnected(deviceId) {
            gamepad1.deviceId = deviceId;
        }
    }
    GamepadKeyNavigation {
        id: gamepadKeyNavigation
        gamepad: gamepad1
        active: true
        buttonAKey: Qt.Key_Enter
        buttonBKey: Qt.Key_P
    }

    // Under mainwin, which hides it: while the start-up logo shows over the
    // title, one of each thing that stands on the field is drawn straight to
    // the window, as in play, each can's picture once. The software renderer
    // builds its code for the mipmapped pictures, their smoothing and the
    // smoke on first use, which would otherwise stall the first frames of
    // play. Not before the first frame, which must not wait for it, and not
    // once a game runs, whose effects can uncover the window.
    Loader {
        objectName: "fieldWarmUp"
        active: mainwin.framesShown > 0 && logoFadeAnim.running && mainPanel.visible
        sourceComponent: Row {
            Goodies { draw: 0 }
            Goodies { draw: 1 }
            Baddies {}
            Snake {
                isHead: true
                isInvincible: true
            }
            Wormholes {}
            GameEntity {}
        }
    }
    // The pictures of the field, decoded once the first frame is out and kept
    // with their textures, so that building a level does not wait for them.
    Repeater {
        objectName: "pictureKeep"
        model: mainwin.framesShown > 0 ? ["toxicwaste1", "toxicwaste6", "spinach2", "Wormhole", "mystery",
                                          "body1", "face1", "super_body", "super_head"] : []

        Image {
            source: "gfx/" + modelData + ".png"
            visible: false
        }
    }

    // Everything visible, drawn through one layer so that the screen effects
    // act on all of it at once. Its x stays free: the combo-break shake
    // animates it, and an anchored x would ignore the animation.
    Rectangle {
        id: mainwin

        // Amplitude of the wave; 0.06 while the wavy screen is on.
        property real seaAmplitude: 0
        // The tilt, in degrees.
        property alias angle: mindwarp.angle
        // Frames shown, counted up to warmUpFrames. After the first, under
        // the start-up logo, the scene is drawn through the layer for a while,
        // so that the layer's first use, with the compiling of the wave's
        // shader, falls there rather than on the first frame of play. The
        // count comes from the render thread after the fact and two frames can
        // be counted at once, so the warm-up lasts for three counts, to be
        // sure that it is drawn.
        property int framesShown: 0
        readonly property int warmUpFrames: 4
        readonly property bool warmingUp: framesShown > 0 && framesShown < warmUpFrames

        objectName: "mainwin"
        x: 0
        y: 0
        width: gameRect.width
        height: gameRect.height
        color: "black"
        focus: true

        // Each point samples the picture at a spot shifted by a sine of its own
        // column and row; as effectTime runs, the waves travel right and down.
        // At rest the layer would copy the picture unchanged at twice the cost
        // of drawing it, so it is on only while an effect bends, shifts, turns,
        // shrinks or fades the picture.
        layer.enabled: warmingUp || seaAmplitude !== 0 || x !== 0 || scale !== 1
                       || opacity !== 1 || nightSpin.angle !== 0 || mindwarp.angle !== 0
        layer.smooth: true
        layer.effect: ShaderEffect {
            property real frequency: 6
            property real effectTime: 0
            property real amplitude: mainwin.seaAmplitude

            objectName: "seaEffect"
            fragmentShader: "
                varying highp vec2 qt_TexCoord0;
                uniform sampler2D source;
                uniform lowp float qt_Opacity;
                uniform highp float frequency;
                uniform highp float effectTime;
                uniform highp float amplitude;
                void main() {
                    highp vec2 p = qt_TexCoord0;
                    highp vec2 q = vec2(p.x + amplitude * sin(effectTime - frequency * p.x),
                                        p.y - amplitude * sin(effectTime - frequency * p.y));
                    gl_FragColor = texture2D(source, clamp(q, 0.0, 1.0)) * qt_Opacity;
                }"

            // Runs only while the wave shows: at amplitude 0 every phase draws
            // the same picture.
            NumberAnimation on effectTime {
                objectName: "seaClock"
                running: amplitude !== 0
                from: 0
                to: 2 * Math.PI
                duration: 6000
                loops: Animation.Infinite
            }
        }

        // Innermost first: the nightmare's spin about the centre, then the tilt,
        // drawn in perspective.
        transform: [
            Rotation {
                id: nightSpin
                objectName: "nightSpin"
                origin.x: mainwin.width / 2
                origin.y: mainwin.height / 2
                axis { x: 0; y: 0; z: 1 }
                angle: 0
            },
            Rotation {
                id: mindwarp
                objectName: "mindwarp"
                origin.x: mainwin.width / 2
                origin.y: 0
                axis { x: 1; y: 0; z: 0 }
                angle: 0
            }
        ]

        Keys.onPressed: Game.keyPressed(event)

        Behavior on seaAmplitude {
            id: seaAnim
            NumberAnimation { duration: 2000; easing.type: Easing.OutSine }
        }
        Behavior on angle {
            NumberAnimation { duration: 2000; easing.type: Easing.InOutSine }
        }

        Connections {
            target: gameRect.Window.window
            enabled: mainwin.framesShown < mainwin.warmUpFrames
            function onFrameSwapped() {
                mainwin.framesShown += 1;
                // The screen may stand still meanwhile, so the next frame is
                // asked for.
                if (mainwin.framesShown < mainwin.warmUpFrames)
                    target.update();
            }
        }

        // ---- backgrounds and the playing field

        Image {
            id: back
            objectName: "back"
            anchors.fill: parent
            source: gameRect.backgroundFile
        }
        // The wide landscape of levels 11 to 20, as wide as its picture
        // whatever the screen; the rules engine slides it left. The pictures
        // that the title does not show are decoded off the GUI thread, so
        // that they do not hold up the first frame; this one is the largest.
        Image {
            id: scrollingBack
            objectName: "scrollingBack"
            x: 0
            y: 0
            width: implicitWidth
            height: mainwin.height
            source: "Backgrounds/Nature.jpg"
            asynchronous: true
            visible: false

            Behavior on x {
                id: scrollingBackAnim
                objectName: "scrollingBackAnim"
                NumberAnimation { duration: 1000 }
            }
        }
        // Parent of every grid entity; it draws nothing.
        Item {
            id: gameField
            objectName: "gameField"
            anchors.centerIn: parent
            width: gameRect.gameWidth * gameRect.cellWidth
            height: gameRect.gameHeight * gameRect.cellHeight
        }
        // Follows the head, centred on the top-left corner of its cell as
        // counted from mainwin's corner; it glides and fades over one tick.
        Image {
            id: fog
            objectName: "fog"
            width: 2.2 * gameField.width
            height: 2.4 * gameField.height
            source: "gfx/fog.png"
            asynchronous: true
            opacity: 0

            Behavior on x {
                NumberAnimation { duration: heartbeat.interval - 1 }
            }
            Behavior on y {
                NumberAnimation { duration: heartbeat.interval - 1 }
            }
            Behavior on opacity {
                NumberAnimation { duration: heartbeat.interval - 1 }
            }
        }

        // ---- gutters around the field

        Rectangle {
            id: leftGutter
            objectName: "leftGutter"
            anchors { left: parent.left; right: gameField.left; top: parent.top; bottom: parent.bottom }
            color: gameRect.gutterColor
            opacity: gameRect.gutterOpacity
        }
        Rectangle {
            id: rightGutter
            objectName: "rightGutter"
            anchors { left: gameField.right; right: parent.right; top: parent.top; bottom: parent.bottom }
            color: gameRect.gutterColor
            opacity: gameRect.gutterOpacity
        }
        Rectangle {
            id: topGutter
            objectName: "topGutter"
            anchors { left: leftGutter.right; right: rightGutter.left; top: parent.top; bottom: gameField.top }
            color: gameRect.gutterColor
            opacity: gameRect.gutterOpacity
        }
        Rectangle {
            id: bottomGutter
            objectName: "bottomGutter"
            anchors { left: leftGutter.right; right: rightGutter.left; top: gameField.bottom; bottom: parent.bottom }
            color: gameRect.gutterColor
            opacity: gameRect.gutterOpacity
        }

        // ---- status texts along the top edge. The initial texts show the
        // state at load; from then on the rules engine writes them itself.

        Text {
            id: lefttextshadow
            objectName: "lefttextshadow"
            x: lefttext.x + 2
            y: lefttext.y + 2
            text: lefttext.text
            font: lefttext.font
            color: "grey"
        }
        Text {
            id: lefttext
            objectName: "lefttext"
            anchors.right: smallToxic.left
            anchors.rightMargin: mainwin.height / 40
            text: "Cans Left:"
            color: "lightgreen"
            font.bold: true
            font.pixelSize: Math.round(mainwin.height / 34)
        }
        Image {
            id: smallToxic
            objectName: "smallToxic"
            anchors.right: whoknows.left
            anchors.rightMargin: 5
            source: "gfx/smallToxic.png"
        }
        Text {
            id: whoknowsshadow
            objectName: "whoknowsshadow"
            x: whoknows.x + 2
            y: whoknows.y + 2
            text: whoknows.text
            font: whoknows.font
            color: "grey"
        }
        Text {
            id: whoknows
            objectName: "whoknows"
            anchors.right: parent.right
            anchors.rightMargin: mainwin.height / 60
            text: "*" + (7 + Game.level - Game.cansEatn)
            color: "lightgreen"
            font.bold: true
            font.pixelSize: Math.round(mainwin.height / 34)
        }

        // ---- level-start and combo-break texts

        Text {
            id: levelBurstText
            objectName: "levelBurstText"
            anchors.centerIn: parent
            text: ""
            color: "#EDCBA9"
            font.bold: true
            font.pixelSize: Math.round(mainwin.width / 40)

            ParallelAnimation {
                id: levelBurst
                objectName: "levelBurst"
                NumberAnimation { target: levelBurstText; property: "opacity"; from: 0.95; to: 0; duration: 2000 }
                NumberAnimation { target: levelBurstText; property: "scale"; from: 1; to: 9; duration: 2000 }
            }
        }
        Text {
            id: comboBreakText
            objectName: "comboBreakText"
            anchors.centerIn: parent
            text: "COMBO BREAK"
            color: "black"
            opacity: 0
            font.bold: true
            font.pixelSize: 50

            ParallelAnimation {
                id: comboBreak
                objectName: "comboBreak"
                NumberAnimation { target: comboBreakText; property: "opacity"; from: 0.95; to: 0; duration: 1000 }
                NumberAnimation { target: comboBreakText; property: "scale"; from: 1; to: 9; duration: 1000 }
            }
        }

        // ---- on-screen controls. They turn, tilt and zoom with mainwin, so
        // their clicks are read in their own coordinates.

        Rectangle {
            id: arrowpad
            objectName: "arrowpad"
            anchors { left: parent.left; bottom: parent.bottom; leftMargin: 45; bottomMargin: 45 }
            width: 150
            height: 150
            radius: 75
            color: "grey"
            opacity: 0.9
            visible: false

            // Under the arrows: their hover areas let every press through, so
            // a click on an arrow steers by the pad's diagonals like any other.
            MouseArea {
                objectName: "arrowpadMouse"
                anchors.fill: parent
                onClicked: Game.keyPressed(ScreenPad.getDirection(arrowpad, mouse.x, mouse.y))
            }
            Image {
                id: arrow1
                objectName: "arrow1"
                anchors { right: parent.right; rightMargin: 7; verticalCenter: parent.verticalCenter }
                source: "gfx/arrow1.png"
                opacity: arrow1Hover.hovered ? 1 : 0.5
                scale: 1.5

                HoverHandler { id: arrow1Hover }
            }
            Image {
                id: arrow2
                objectName: "arrow2"
                anchors { bottom: parent.bottom; bottomMargin: 7; horizontalCenter: parent.horizontalCenter }
                source: "gfx/arrow2.png"
                opacity: arrow2Hover.hovered ? 1 : 0.5
                scale: 1.5

                HoverHandler { id: arrow2Hover }
            }
            Image {
                id: arrow3
                objectName: "arrow3"
                anchors { top: parent.top; topMargin: 7; horizontalCenter: parent.horizontalCenter }
                source: "gfx/arrow4.png"
                opacity: arrow3Hover.hovered ? 1 : 0.5
                scale: 1.5

                HoverHandler { id: arrow3Hover }
            }
            Image {
                id: arrow4
                objectName: "arrow4"
                anchors { left: parent.left; leftMargin: 7; verticalCenter: parent.verticalCenter }
                source: "gfx/arrow3.png"
                opacity: arrow4Hover.hovered ? 1 : 0.5
                scale: 1.5

                HoverHandler { id: arrow4Hover }
            }
        }
        Rectangle {
            id: pausep
            objectName: "pausep"
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 20; bottomMargin: 20 }
            width: pauseo.width
            height: pauseo.height
            radius: width / 2
            color: "grey"
            scale: 1.5
            visible: false

            Image {
                id: pauseo
                objectName: "pauseo"
                anchors.centerIn: parent
                source: "gfx/pause.png"
                visible: false
            }
            // The same road as the P key.
            MouseArea {
                objectName: "pauseMouse"
                anchors.fill: parent
                onClicked: Game.keyPressed({ key: Qt.Key_P })
            }
        }

        // ---- the snake bit its own tail

        Image {
            id: ouroboros
            objectName: "ouroboros"
            anchors.centerIn: parent
            height: 0.95 * mainwin.height
            width: height
            source: "gfx/Ouroboros-Tirel.png"
            asynchronous: true
            opacity: 0

            SequentialAnimation {
                id: ouroborosAnim
                objectName: "ouroborosAnim"
                NumberAnimation { target: ouroboros; property: "opacity"; from: 0; to: 1; duration: 500 }
                PauseAnimation { duration: 2500 }
                NumberAnimation { target: ouroboros; property: "opacity"; from: 1; to: 0; duration: 1000 }
            }
        }

        // ---- panels

        Rectangle {
            id: gameOverPanel
            objectName: "gameOverPanel"
            anchors.centerIn: parent
            width: 0.55 * mainwin.width
            height: 0.55 * mainwin.height
            radius: width / 19
            color: "black"
            border.width: 5
            border.color: "lightblue"
            opacity: 0.75
            visible: false

            Text {
                id: proTipsShadow
                objectName: "proTipsShadow"
                x: proTips.x + 1
                y: proTips.y + 2
                rotation: proTips.rotation
                visible: proTips.visible
                text: proTips.text
                font: proTips.font
                color: "black"
                opacity: 0.8
            }
            // A fresh tip each time the panel shows or hides, so every game
            // over draws its own.
            Text {
                id: proTips
                objectName: "proTips"
                x: -width / 2
                y: 0.9 * gameOverPanel.height - height / 2
                rotation: 30
                color: "#FF8888"
                font.pixelSize: 0.05 * titleScreen.width
                onVisibleChanged: text = Game.oneOf([
                    "The more you eat, the longer you get",
                    "Some wormholes are fakes",
                    "Eat healthy foods while invincible",
                    "Playgrounds can be cruel",
                    "A snake with no body can't bite itself",
                    "Mystery box effects stack!",
                    "Try eating all the mystery boxes at once!",
                    "Eat quickly for big combo bonuses",
                    "Every level has its secret",
                    "Some mysteries are scary",
                    "Higher levels have bigger bonuses",
                    "Nightmares eventually fade"
                ])
            }
            Text {
                id: inspirationalMessage
                objectName: "inspirationalMessage"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: gameOverPanel.height / 15
                text: "You Died!"
                color: "white"
                font.pixelSize: 0.13 * gameOverPanel.width
            }
            // The end of the game writes the final score into the status
            // text; the colour follows that text, since a binding on the
            // rules script's score would never be evaluated again.
            Text {
                id: finalScore
                objectName: "finalScore"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: inspirationalMessage.bottom
                text: score.text
                color: Number(text) < 0 ? "red" : "white"
                font.pixelSize: 0.08 * gameOverPanel.width
            }
            // Finishing the edit renames the score that this game saved.
            // Return and Enter only hand the focus to Continue: losing the
            // focus finishes the edit, and it must finish once, not twice.
            TextInput {
                id: playerNameFld
                objectName: "playerNameFld"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: finalScore.bottom
                anchors.topMargin: gameOverPanel.height / 15
                width: 7 * gameOverExit.height
                height: 1.5 * gameOverExit.height
                text: gameRect.playerName
                maximumLength: 20
                clip: true
                cursorVisible: activeFocus
                inputMethodHints: Qt.ImhEmailCharactersOnly
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                color: activeFocus ? "white" : "#BBFFBB"
                font.pointSize: 0.08 * gameOverPanel.height

                Keys.onReturnPressed: gameOverExit.focus = true
                Keys.onEnterPressed: gameOverExit.focus = true

                // Continue moves the focus to the title after hiding the
                // panel; the focus must stay there.
                onEditingFinished: {
                    gameRect.playerName = text;
                    highScores.updateLocalScore(text, Game.scorenum);
                    hsModel.refresh();
                    Game.selectScoreRow(Game.scorenum);
                    if (gameOverPanel.visible)
                        gameOverExit.focus = true;
                }
            }
            ListModel {
                id: gameStatsMdl
                objectName: "gameStatsMdl"
            }
            ListView {
                id: gameStatsView
                objectName: "gameStatsView"
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.top: inspirationalMessage.bottom
                anchors.topMargin: 5
                width: gameOverPanel.width / 3
                height: gameOverPanel.height / 2.2
                spacing: 3
                model: gameStatsMdl
                delegate: Text {
                    text: name + ": " + value
                    color: ListView.isCurrentItem ? "white" : "yellow"
                    font.pointSize: gameStatsView.height / 17
                }

                KeyNavigation.right: gameOverExit

                // With no highlight the view would not follow its current
                // row down the list.
                onCurrentIndexChanged: {
                    if (currentIndex >= 0)
                        positionViewAtIndex(currentIndex, ListView.Contain);
                }
            }
            Text {
                objectName: "gameStatsUp"
                anchors.horizontalCenter: gameStatsView.horizontalCenter
                anchors.bottom: gameStatsView.top
                anchors.bottomMargin: 20
                text: "▲"
                color: gameStatsView.activeFocus ? "green" : "white"
                font.pointSize: gameStatsView.height / 15
            }
            Text {
                objectName: "gameStatsDown"
                anchors.horizontalCenter: gameStatsView.horizontalCenter
                anchors.top: gameStatsView.bottom
                anchors.topMargin: 20
                text: "▼"
                color: gameStatsView.activeFocus ? "green" : "white"
                font.pointSize: gameStatsView.height / 15
            }
            ListView {
                id: highScoreView
                objectName: "highScoreView"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.top: inspirationalMessage.bottom
                anchors.topMargin: 10
                width: gameOverPanel.width / 3
                height: gameOverPanel.height / 2.2
                spacing: 3
                model: hsModel
                delegate: Text {
                    width: highScoreView.width
                    horizontalAlignment: Text.AlignRight
                    text: playername + ": " + highscore
                    color: ListView.isCurrentItem ? "white" : "yellow"
                    font.pointSize: highScoreView.height / 17
                }

                KeyNavigation.left: gameOverExit

                onCurrentIndexChanged: {
                    if (currentIndex >= 0)
                        positionViewAtIndex(currentIndex, ListView.Contain);
                }
            }
            Text {
                objectName: "highScoreUp"
                anchors.horizontalCenter: highScoreView.horizontalCenter
                anchors.bottom: highScoreView.top
                anchors.bottomMargin: 20
                text: "▲"
                color: highScoreView.activeFocus ? "green" : "white"
                font.pointSize: highScoreView.height / 15
            }
            Text {
                objectName: "highScoreDown"
                anchors.horizontalCenter: highScoreView.horizontalCenter
                anchors.top: highScoreView.bottom
                anchors.topMargin: 20
                text: "▼"
                color: highScoreView.activeFocus ? "green" : "white"
                font.pointSize: highScoreView.height / 15
            }
            GliButton {
                id: gameOverExit
                objectName: "gameOverExit"

                function handleButton() {
                    gameOverPanel.visible = false;
                    scrollingBack.visible = false;
                    mainPanel.visible = true;
                    playbutton.focus = true;
                }

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: height / 5
                width: gameOverPanel.width / 4
                text: "Continue"

                KeyNavigation.left: gameStatsView
                KeyNavigation.right: highScoreView
                KeyNavigation.up: playerNameFld
            }
        }
        Rectangle {
            id: helpPanel
            objectName: "helpPanel"
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0)
            visible: false

            Image {
                id: helpimage
                objectName: "helpimage"
                anchors.fill: parent
                source: "gfx/help.png"
                asynchronous: true
            }
            Text {
                objectName: "helptextShadow"
                x: helptext.x + 2
                y: helptext.y + 2
                text: helptext.text
                font: helptext.font
                horizontalAlignment: Text.AlignHCenter
                color: "black"
                opacity: 0.9
            }
            Text {
                id: helptext
                objectName: "helptext"
                anchors.centerIn: parent
                text: "Tap or click on screen areas, or\nUse arrow keys to turn, or\nUse your remote control\n\nEat the toxic waste to win\n Beware healthy food\nWatch out for fake wormholes!"
                horizontalAlignment: Text.AlignHCenter
                color: "#006600"
                font.bold: true
                font.pixelSize: mainwin.height / 15 * 0.6
            }
            Image {
                objectName: "helpArrowKeys"
                anchors.left: parent.left
                anchors.leftMargin: 0.08 * mainwin.width
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 0.05 * mainwin.height
                width: mainwin.height / 6
                height: mainwin.height / 6
                source: "gfx/arrowkeys.png"
                asynchronous: true
            }
            Image {
                objectName: "helpDpad"
                anchors.right: parent.right
                anchors.rightMargin: 0.08 * mainwin.width
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 0.05 * mainwin.height
                width: mainwin.height / 6
                height: mainwin.height / 6
                source: "gfx/dpad.png"
                asynchronous: true
            }
            // Closing the help counts as having seen it; when Play! opened
            // it, the game starts straight away.
            GliButton {
                id: exithelp
                objectName: "exithelp"

                function handleButton() {
                    helpPanel.visible = false;
                    mainPanel.visible = true;
                    helpbutton.focus = true;
                    gameRect.helpHasBeenSeen = true;
                    if (gameRect.helpFromPlay) {
                        gameRect.helpFromPlay = false;
                        playbutton.handleButton();
                    }
                }

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: mainwin.height / 50
                width: mainwin.height / 4
                text: "Exit Help"
            }
        }
        // Draws nothing itself; the title's parts are placed from the frame
        // and from the centre of the window.
        Item {
            id: mainPanel
            objectName: "mainPanel"
            anchors.centerIn: parent
            width: mainwin.width
            height: mainwin.height

            Rectangle {
                id: titleScreen
                objectName: "titleScreen"
                anchors.centerIn: parent
                width: 0.4 * mainwin.width
                height: 0.4 * mainwin.height
                radius: width / 80
                color: Qt.rgba(0, 0, 0, 0.4)
                border.width: 2
                border.color: "#FFFFFF"

                Image {
                    objectName: "titleArt"
                    anchors.fill: parent
                    anchors.leftMargin: 5
                    anchors.rightMargin: 5
                    source: "gfx/VorpidTitle.png"
                }
            }
            Text {
                id: snarkShadow
                objectName: "snarkShadow"
                x: snark.x + 1
                y: snark.y + 2
                rotation: snark.rotation
                visible: snark.visible
                text: snark.text
                font: snark.font
                color: "black"
                opacity: 0.8
            }
            // Drawn once per run; it shows when the logo has faded.
            Text {
                id: snark
                objectName: "snark"
                x: titleScreen.x + titleScreen.width - width / 2
                y: titleScreen.y - height / 2
                rotation: 30
                color: "#7777FF"
                font.pixelSize: 0.06 * titleScreen.width
                visible: false
                Component.onCompleted: text = Game.oneOf([
                    "Made with free-range electrons",
                    "Now with snarky one-liners!",
                    "Unlikely to cause liver spots",
                    "Recommended by 3 out of 4 doctors",
                    "All your waste are belong to us",
                    "Apply liberally to affected areas",
                    "Bruh",
                    "Choosy programmers choose GIF",
                    "A profound metaphor for our time!",
                    "@!#?@!",
                    "Amis bienvenus!",
                    "Добро пожаловать товарищи!"
                ])
            }
            GliButton {
                id: exitbutton
                objectName: "exitbutton"

                function handleButton() {
                    Qt.quit();
                }

                anchors.top: titleScreen.bottom
                anchors.topMargin: mainwin.height / 48
                anchors.right: playbutton.left
                anchors.rightMargin: mainwin.height / 48
                width: mainwin.width / 10
                text: "Exit"

                KeyNavigation.right: playbutton
                KeyNavigation.down: options
            }
            // The first game of a run waits until the player has seen the
            // help.
            GliButton {
                id: playbutton
                objectName: "playbutton"

                function handleButton() {
                    if (!gameRect.helpHasBeenSeen) {
                        gameRect.helpFromPlay = true;
                        helpbutton.handleButton();
                        return;
                    }
                    mainPanel.visible = false;
                    mainwin.focus = true;
                    Game.setupGame();
                    Game.setupLevel();
                    pausep.visible = true;
                    pauseo.visible = true;
                    heartbeat.running = true;
                }

                anchors.horizontalCenter: titleScreen.horizontalCenter
                anchors.top: titleScreen.bottom
                anchors.topMargin: mainwin.height / 48
                width: mainwin.width / 10
                text: "Play!"

                KeyNavigation.left: exitbutton
                KeyNavigation.right: creditsButton
                KeyNavigation.down: options

                // The title takes the keys from the start, under the logo;
                // set once the whole scene stands, so that no focus given
                // while it is built can take the place of this one.
                Component.onCompleted: focus = true
            }
            GliButton {
                id: creditsButton
                objectName: "creditsButton"

                function handleButton() {
                    mainPanel.visible = false;
                    creditsPanel.visible = true;
                    exitcredits.focus = true;
                }

                anchors.top: titleScreen.bottom
                anchors.topMargin: mainwin.height / 48
                anchors.left: playbutton.right
                anchors.leftMargin: mainwin.width / 48
                width: mainwin.width / 10
                text: "Credits"

                KeyNavigation.left: playbutton
                KeyNavigation.down: options
            }
            GliButton {
                id: options
                objectName: "options"

                function handleButton() {
                    mainPanel.visible = false;
                    optionsPanel.visible = true;
                    exitoptions.focus = true;
                }

                anchors.horizontalCenter: titleScreen.horizontalCenter
                anchors.top: playbutton.bottom
                anchors.topMargin: mainwin.height / 48
                width: mainwin.width / 10
                text: "Options"

                KeyNavigation.up: playbutton
                KeyNavigation.down: helpbutton
            }
            GliButton {
                id: helpbutton
                objectName: "helpbutton"

                function handleButton() {
                    mainPanel.visible = false;
                    helpPanel.visible = true;
                    exithelp.focus = true;
                }

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: options.bottom
                anchors.topMargin: mainwin.height / 48
                width: mainwin.width / 7
                text: "How to play"

                KeyNavigation.up: options
            }
        }
        Column {
            id: optionsPanel
            objectName: "optionsPanel"
            anchors.centerIn: parent
            width: 0.6 * mainwin.width
            height: 0.6 * mainwin.height
            spacing: 0.02 * mainwin.height
            visible: false

            // The arrow pad is not saved: every run starts without it.
            GliButton {
                id: controls
                objectName: "controls"

                function handleButton() {
                    if (Game.controlschanger === 1) {
                        Game.controlschanger = 0;
                        text = "Change controls to: Full Screen";
                        arrowpad.visible = true;
                    } else {
                        Game.controlschanger = 1;
                        text = "Change controls to: ArrowPad";
                        arrowpad.visible = false;
                    }
                }

                anchors.horizontalCenter: parent.horizontalCenter
                width: 0.8 * optionsPanel.width
                text: "Change controls to: ArrowPad"

                KeyNavigation.down: effectsVolumeSlider
            }
            Rectangle {
                objectName: "effectsVolumeBox"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 0.8 * optionsPanel.width
                height: 1.5 * musiconoff.height
                radius: musiconoff.radius
                color: "lightgrey"
                border.width: musiconoff.border.width
                border.color: effectsVolumeSlider.activeFocus ? "green" : "white"

                Column {
                    anchors.centerIn: parent
                    height: parent.height
                    spacing: 5

                    Text {
                        id: effectsVolumeText
                        objectName: "effectsVolumeText"
                        anchors.horizontalCenter: effectsVolumeSlider.horizontalCenter
                        text: "🔉      Effects Volume      🔊"
                        color: "black"
                        font.bold: true
                        font.pixelSize: mainwin.height / 30
                    }
                    // The bump lets the player hear the new volume.
                    Slider {
                        id: effectsVolumeSlider
                        objectName: "effectsVolumeSlider"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 0.8 * parent.width
                        scale: 1.5
                        from: 0
                        to: 1
                        value: gameRect.effectsVolume
                        onValueChanged: {
                            seBump.play();
                            gameRect.effectsVolume = value;
                        }

                        KeyNavigation.up: controls
                        KeyNavigation.down: musicVolumeSlider
                    }
                }
            }
            Rectangle {
                objectName: "musicVolumeBox"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 0.8 * optionsPanel.width
                height: 1.5 * musiconoff.height
                radius: musiconoff.radius
                color: "lightgrey"
                border.width: musiconoff.border.width
                border.color: musicVolumeSlider.activeFocus ? "green" : "white"

                Column {
                    anchors.centerIn: parent
                    height: parent.height
                    spacing: 5

                    Text {
                        id: musicVolumeText
                        objectName: "musicVolumeText"
                        anchors.horizontalCenter: musicVolumeSlider.horizontalCenter
                        text: "🔉       Music Volume       🔊"
                        color: "black"
                        font.bold: true
                        font.pixelSize: mainwin.height / 30
                    }
                    Slider {
                        id: musicVolumeSlider
                        objectName: "musicVolumeSlider"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 0.8 * parent.width
                        scale: 1.5
                        from: 0
                        to: 1
                        value: gameRect.musicVolume
                        onValueChanged: gameRect.musicVolume = value

                        KeyNavigation.up: effectsVolumeSlider
                        KeyNavigation.down: musiconoff
                    }
                }
            }
            GliButton {
                id: musiconoff
                objectName: "musiconoff"

                function handleButton() {
                    if (gameRect.musicIsOn) {
                        Game.pauseMusic();
                        gameRect.musicIsOn = false;
                    } else {
                        music.play();
                        gameRect.musicIsOn = true;
                    }
                }

                anchors.horizontalCenter: parent.horizontalCenter
                width: 0.5 * optionsPanel.width
                text: gameRect.musicIsOn ? "Turn music off" : "Turn music on"

                KeyNavigation.up: musicVolumeSlider
                KeyNavigation.down: exitoptions
            }
            GliButton {
                id: exitoptions
                objectName: "exitoptions"

                function handleButton() {
                    optionsPanel.visible = false;
                    mainPanel.visible = true;
                    options.focus = true;
                }

                anchors.horizontalCenter: parent.horizontalCenter
                width: 0.5 * optionsPanel.width
                text: "Exit options"

                KeyNavigation.up: musiconoff
            }
        }
        // Return and Enter close the credits whichever of its items has the
        // focus.
        Item {
            id: creditsPanel
            objectName: "creditsPanel"
            anchors.centerIn: parent
            width: mainwin.width / 4
            height: mainwin.height / 4
            visible: false

            Keys.onReturnPressed: exitcredits.handleButton()
            Keys.onEnterPressed: exitcredits.handleButton()

            // Drawn at its own size on every screen.
            Image {
                id: creditsSplashscreen
                objectName: "creditsSplashscreen"
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: -0.15 * creditsPanel.width
                source: "gfx/VG2.png"

                Text {
                    objectName: "creditsText"
                    anchors.left: parent.right
                    anchors.leftMargin: creditsSplashscreen.height / 22
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Credits\n        GameMakers {\n          Moss Fen Works {\n              Orvid Pemble\n              Tasso Pemble\n          }\n        }\n\n        PortsNBeatsBy {\n          Vob\n        }\n\n        Thanks For Playing!\n           (Version 1.05)"
                    color: "black"
                    font.bold: true
                    font.pixelSize: creditsSplashscreen.height / 18
                }
            }
            Image {
                objectName: "creditsLogo"
                x: creditsSplashscreen.x - width / 2
                y: creditsSplashscreen.y - height / 2
                width: height * implicitWidth / implicitHeight
                height: creditsSplashscreen.height / 2
                rotation: -40
                source: "gfx/mossfenlogo.png"
            }
            GliButton {
                id: exitcredits
                objectName: "exitcredits"

                function handleButton() {
                    creditsPanel.visible = false;
                    mainPanel.visible = true;
                    creditsButton.focus = true;
                }

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: creditsSplashscreen.bottom
                anchors.topMargin: mainwin.height / 60
                width: mainwin.width / 7
                text: "Exit Credits"
            }
        }

        // ---- level and score, over the help picture

        Text {
            id: levelCntshadow
            objectName: "levelCntshadow"
            x: levelCnt.x + 2
            y: levelCnt.y + 2
            z: 1
            text: levelCnt.text
            font: levelCnt.font
            color: "grey"
        }
        Text {
            id: levelCnt
            objectName: "levelCnt"
            x: mainwin.height / 68
            y: 0
            z: 1
            text: "Level " + (Game.level + 1)
            color: "#D7FA3F"
            font.bold: true
            font.pixelSize: Math.round(mainwin.height / 34)
        }
        Text {
            id: scoreShadow
            objectName: "scoreShadow"
            x: score.x + 3
            y: score.y + 3
            z: 1
            text: score.text
            font: score.font
            color: "black"
            opacity: 0.5
        }
        // The text always holds the live score once a game has started (the
        // score only goes below zero in the move that ends the game, which
        // writes the final score at once), so the colour follows the text: a
        // binding on the script's variable would never be re-evaluated.
        Text {
            id: score
            objectName: "score"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            z: 1
            text: "www.mossfenworks.com"
            color: Number(text) < 0 ? "red" : "orange"
            font.bold: true
            font.pixelSize: Math.round(mainwin.height / 31)

            // The score overshoots and settles whenever the combo multiplier
            // makes it larger or smaller.
            Behavior on font.pixelSize {
                NumberAnimation { duration: 300; easing.type: Easing.OutElastic }
            }
        }

        // ---- level end, pause and start-up logo

        Image {
            id: levelComplete
            objectName: "levelComplete"
            anchors.centerIn: parent
            z: 5
            source: "gfx/LevelComplete.png"
            asynchronous: true
            scale: 0.75
            visible: false

            // The two-second pause after a level end; the next tick then builds
            // the next level.
            Timer {
                id: levelCompleteTimeout
                objectName: "levelCompleteTimeout"
                interval: 2000
                onTriggered: {
                    Game.nextTick = true;
                    heartbeat.running = true;
                    levelComplete.visible = false;
                }
            }
        }
        Rectangle {
            id: pausedText
            objectName: "pausedText"
            anchors.centerIn: parent
            width: mainwin.width / 4
            height: mainwin.height / 4
            z: 6
            radius: 20
            color: Qt.rgba(0, 0, 0, 0.4)
            border.width: 2
            border.color: "#FFFFFF"
            visible: false

            Text {
                objectName: "pausedLabel"
                anchors.centerIn: parent
                text: "Paused"
                color: "yellow"
                font.pixelSize: pausedText.height / 2
            }
        }
        GliButton {
            id: resumebutton
            objectName: "resumebutton"

            function handleButton() {
                Game.pausedScreen();
            }

            anchors.horizontalCenter: parent.horizontalCenter
            y: 0.6 * mainwin.height
            width: mainwin.width / 7
            text: "Resume"
            visible: false
        }
        Image {
            id: logofade
            objectName: "logofade"
            anchors.centerIn: parent
            width: 0.8 * mainwin.width
            height: 0.8 * mainwin.height
            z: 20
            source: "gfx/mossfenlogo.png"

            // Stays nearly opaque for most of its run and vanishes at the end;
            // the title is in place underneath from the start.
            NumberAnimation on opacity {
                id: logoFadeAnim
                objectName: "logoFadeAnim"
                from: 1
                to: 0
                duration: 2500
                easing.type: Easing.InExpo
                onStopped: snark.visible = true
            }
        }

        // ---- screen effects

        // Four turns, and four rounds of shrinking pulse and fade, then back
        // to normal; all three parts end together at 19 s.
        ParallelAnimation {
            id: nightmareMode
            objectName: "nightmareMode"
            // Four turns look like none, but are not drawn exactly like none
            // and would keep the layer on: the spin ends back at none.
            SequentialAnimation {
                NumberAnimation { target: nightSpin; property: "angle"; from: 0; to: 1440; duration: 19000; easing.type: Easing.OutSine }
                PropertyAction { target: nightSpin; property: "angle"; value: 0 }
            }
            SequentialAnimation {
                NumberAnimation { target: mainwin; property: "scale"; from: 1.2; to: 0.7; duration: 4000; loops: 4 }
                NumberAnimation { target: mainwin; property: "scale"; from: 0.7; to: 1; duration: 3000 }
            }
            SequentialAnimation {
                NumberAnimation { target: mainwin; property: "opacity"; from: 1; to: 0.6; duration: 4000; loops: 4 }
                NumberAnimation { target: mainwin; property: "opacity"; from: 0.6; to: 1; duration: 3000 }
            }
            // Runs whether the nightmare ran its course or a level or game end
            // completed it. Only one that ran its course during play counts as
            // survived; a level end counts it as escaped, the game's end as
            // neither.
            onStopped: {
                if (gameRect.musicIsOn && !gameOverPanel.visible)
                    music.play();
                if (!levelComplete.visible && !levelCompleteTimeout.running && !gameOverPanel.visible)
                    Game.stats.nightmaresSurvived += 1;
            }
        }
        // The combo-break shake: a jump to the left and an elastic swing to the
        // right, then back to rest.
        SequentialAnimation {
            id: earthquake
            objectName: "earthquake"
            NumberAnimation { target: mainwin; property: "x"; from: -5; to: 5; duration: 250; easing.type: Easing.OutElastic }
            PropertyAction { target: mainwin; property: "x"; value: 0 }
        }
        // The secret-exit zoom.
        SequentialAnimation {
            id: warpAnim
            objectName: "warpAnim"
            NumberAnimation { target: mainwin; property: "scale"; from: 1; to: 6; duration: 1250; easing.type: Easing.InOutBounce }
            NumberAnimation { target: mainwin; property: "scale"; from: 6; to: 1; duration: 2750; easing.type: Easing.OutElastic }
        }

        Timer {
            id: heartbeat
            objectName: "heartbeat"
            interval: 500
            repeat: true
            running: false
            onTriggered: Game.gameTick()
        }

        // ---- sound: the music and the sound-effect items go right here
        // music and sound effects
        //
        // A streamed sound loads when it first plays, not with the scene: a
        // player loaded ahead waits paused with its sound-server stream open,
        // and that stream's clock runs on while it waits (GStreamer's
        // PulseAudio sink), so its first play would start after as much
        // silence as it had waited, long past an effect's moment.
        Audio {
            id: music
            objectName: "music"
            source: "audio/Road Trip.mp3"
            autoLoad: false
            volume: musicVolume
            loops: Audio.Infinite
            audioRole: Audio.GameRole
        }
        Audio {
            id: seFunny
            objectName: "seFunny"
            source: "audio/SEfunny.mp3"
            autoLoad: false
            volume: effectsVolume
        }
        Audio {
            id: seSpooky
            objectName: "seSpooky"
            source: "audio/SEspooky.mp3"
            autoLoad: false
            volume: effectsVolume
        }
        Audio {
            id: seScissors
            objectName: "seScissors"
            source: "audio/SEScissors.mp3"
            autoLoad: false
            volume: effectsVolume
        }
        Audio {
            id: seWavyIn
            objectName: "seWavyIn"
            source: "audio/SEwavyIn.mp3"
            autoLoad: false
            volume: effectsVolume
        }
        Audio {
            id: seWavyOut
            objectName: "seWavyOut"
            source: "audio/SEwavyOut.mp3"
            autoLoad: false
            volume: effectsVolume
        }
        Audio {
            id: seNyah
            objectName: "seNyah"
            source: "audio/SEnyah.mp3"
            autoLoad: false
            volume: effectsVolume
        }
        SoundEffect {
            id: seFoghorn
            objectName: "seFoghorn"
            source: "audio/SEFoghorn.wav"
            volume: effectsVolume
        }
        SoundEffect {
            id: sePartyhorn
            objectName: "sePartyhorn"
            source: "audio/SEpartyhorn.wav"
            volume: effectsVolume
        }
        SoundEffect {
            id: seBagpop
            objectName: "seBagpop"
            source: "audio/SEbagpop.wav"
            volume: effectsVolume
        }
        SoundEffect {
            id: seOctaveDrop
            objectName: "seOctaveDrop"
            source: "audio/SEoctavedrop.wav"
            volume: effectsVolume
        }
        SoundEffect {
            id: seBad01
            objectName: "seBad01"
            source: "audio/SEBad01.wav"
            volume: effectsVolume
        }
        SoundEffect {
            id: seUpbeat
            objectName: "seUpbeat"
            source: "audio/SEupbeat.wav"
            volume: effectsVolume
        }
        SoundEffect {
            id: seCombo
            objectName: "seCombo"
            source: "audio/SEcombo.wav"
            volume: effectsVolume
        }
        SoundEffect {
            id: seComboLost
            objectName: "seComboLost"
            source: "audio/SEcomboLost.wav"
            volume: effectsVolume
        }
        SoundEffect {
            id: seCongrats
            objectName: "seCongrats"
            source: "audio/SEcongrats.wav"
            volume: effectsVolume
            onLoadedChanged: play()
        }
        SoundEffect {
            id: seWarp
            objectName: "seWarp"
            source: "audio/SEwarp.wav"
            volume: effectsVolume
            // A death soon after a secret exit must not bring the music back
            // over the game-over panel.
            onPlayingChanged: {
                if (!playing && musicIsOn && !gameOverPanel.visible)
                    music.play();
            }
        }
        SoundEffect {
            id: seBump
            objectName: "seBump"
            source: "audio/SEbump.wav"
            volume: effectsVolume
        }
        SoundEffect {
            id: seMetalUp
            objectName: "seMetalUp"
            source: "audio/SEMetalUp.wav"
            volume: effectsVolume
        }
        SoundEffect {
            id: seMetalDown
            objectName: "seMetalDown"
            source: "audio/SEMetalDown.wav"
            volume: effectsVolume
        }
        SoundEffect {
            id: seCrash
            objectName: "seCrash"
            source: "audio/SECrash.wav"
            volume: effectsVolume
        }
        SoundEffect {
            id: seMysbox
            objectName: "seMysbox"
            source: "audio/SEMysbox.wav"
            volume: effectsVolume
        }
        SoundEffect {
            id: seMysboxSpec
            objectName: "seMysboxSpec"
            source: "audio/SEMysboxSpec.wav"
            volume: effectsVolume
        }
        SoundEffect {
            id: sePerspective
            objectName: "sePerspective"
            source: "audio/SEperspective.wav"
            volume: effectsVolume
        }
        SoundEffect {
            id: sePerspecClose
            objectName: "sePerspecClose"
            source: "audio/SEperspecClose.wav"
            volume: effectsVolume
        }
        SoundEffect {
            id: seExpand
            objectName: "seExpand"
            source: "audio/SEexpand.wav"
            volume: effectsVolume
        }
        SoundEffect {
            id: seContract
            objectName: "seContract"
            source: "audio/SEcontract.wav"
            volume: effectsVolume
        }
        Connections {
            // Losing the focus only silences the music; the game goes on.
            objectName: "applicationStateConnection"
            target: Qt.application
            function onStateChanged() {
                if (Qt.application.state !== Qt.ApplicationActive)
                    Game.pauseMusic();
                else if (musicIsOn && heartbeat.running)
                    music.play();
            }
        }
    }

    // Lies over everything while the name field has the focus, watching
    // presses and passing each one on to whatever is under it. A press
    // anywhere but in the field hands the focus to Continue, as the pointer
    // entering Continue does, and the field losing it finishes the edit.
    MouseArea {
        objectName: "nameEditPress"
        anchors.fill: parent
        enabled: playerNameFld.activeFocus

        onPressed: {
            if (!playerNameFld.contains(mapToItem(playerNameFld, mouse.x, mouse.y)))
                gameOverExit.focus = true;
            mouse.accepted = false;
        }
    }
}
