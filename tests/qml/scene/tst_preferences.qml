import QtQuick 2.12
import Qt.labs.settings 1.1
import QtTest 1.12

// The four saved preferences: what the settings store holds replaces the
// defaults when the scene loads, and every change is written back to the
// settings file of the application's identity.
Item {
    width: 1920
    height: 1080

    // The store as the scene sees it: same identity, same keys, no category.
    Settings {
        id: store
    }

    SceneTestCase {
        name: "Preferences"

        function seed(values) {
            for (var key in values)
                store.setValue(key, values[key]);
            store.sync();
        }

        function test_saved_values_replace_defaults_data() {
            return [
                { tag: "all four", saved: { yourname: "Ada L", musicIsOn: false, musicVolume: 0.25, effectsVolume: 0.9 },
                  expect: { playerName: "Ada L", musicIsOn: false, musicVolume: 0.25, effectsVolume: 0.9 } },
                { tag: "an empty name, music on", saved: { yourname: "", musicIsOn: true, musicVolume: 1, effectsVolume: 0 },
                  expect: { playerName: "", musicIsOn: true, musicVolume: 1, effectsVolume: 0 } },
                { tag: "nothing held", saved: { yourname: undefined, musicIsOn: undefined, musicVolume: undefined, effectsVolume: undefined },
                  expect: { playerName: "Your Name", musicIsOn: true, musicVolume: 0.7, effectsVolume: 0.7 } }
            ];
        }
        function test_saved_values_replace_defaults(data) {
            seed(data.saved);
            loadScene(1920, 1080);
            for (var property in data.expect)
                compare(scene[property], data.expect[property], property);
        }

        // The value of a key in the settings file, as text.
        function savedText(key) {
            var lines = settingsText().split("\n");
            for (var i = 0; i < lines.length; i++)
                if (lines[i].indexOf(key + "=") === 0)
                    return lines[i].substring(key.length + 1);
            return undefined;
        }

        // A hand-edited file: the game starts with sane values and without a
        // warning, and writes sane values back at its next write.
        function test_hostile_file_data() {
            var huge = new Array(1048576 + 1).join("x");
            var name = "xxxxxxxxxxxxxxxxxxxx";
            return [
                { tag: "a name of 1,048,576 characters", saved: { yourname: huge },
                  expect: { playerName: name, musicVolume: 0.5, effectsVolume: 0.5 } },
                { tag: "a name of 21 characters", saved: { yourname: "Bartholomew Q Smythe" + "s" },
                  expect: { playerName: "Bartholomew Q Smythe", musicVolume: 0.5, effectsVolume: 0.5 } },
                { tag: "volumes -5", saved: { musicVolume: -5, effectsVolume: -5 },
                  expect: { playerName: "Ada L", musicVolume: 0, effectsVolume: 0 } },
                { tag: "volumes 99999", saved: { musicVolume: 99999, effectsVolume: 99999 },
                  expect: { playerName: "Ada L", musicVolume: 1, effectsVolume: 1 } },
                { tag: "volumes nan", saved: { musicVolume: NaN, effectsVolume: NaN },
                  expect: { playerName: "Ada L", musicVolume: 0.7, effectsVolume: 0.7 } },
                { tag: "volumes inf and -inf", saved: { musicVolume: Infinity, effectsVolume: -Infinity },
                  expect: { playerName: "Ada L", musicVolume: 1, effectsVolume: 0 } },
                { tag: "volumes text", saved: { musicVolume: "loud", effectsVolume: "0.4 please" },
                  expect: { playerName: "Ada L", musicVolume: 0.7, effectsVolume: 0.7 } },
                { tag: "all at once", saved: { yourname: huge, musicVolume: NaN, effectsVolume: 99999 },
                  expect: { playerName: name, musicVolume: 0.7, effectsVolume: 1 } },
            ];
        }

        function test_hostile_file(data) {
            var saved = { yourname: "Ada L", musicIsOn: true, musicVolume: 0.5, effectsVolume: 0.5 };
            for (var key in data.saved)
                saved[key] = data.saved[key];
            seed(saved);

            messageLog.listen();
            loadScene(1920, 1080);
            wait(0);
            compare(messageLog.take(), []);

            for (var property in data.expect)
                compare(scene[property], data.expect[property], property);
            compare(obj("musicVolumeSlider").value, data.expect.musicVolume);
            compare(obj("effectsVolumeSlider").value, data.expect.effectsVolume);
            compare(obj("music").volume, data.expect.musicVolume);
            compare(obj("seBump").volume, data.expect.effectsVolume);

            // Any change makes the next write, which stores every key.
            scene.musicIsOn = false;
            tryVerify(function() { return savedText("musicIsOn") === "false"; }, patience,
                      "musicIsOn not written");
            compare(savedText("yourname"), data.expect.playerName);
            compare(Number(savedText("musicVolume")), data.expect.musicVolume);
            compare(Number(savedText("effectsVolume")), data.expect.effectsVolume);
        }

        function test_change_is_written_back() {
            seed({ yourname: "Ada L", musicIsOn: true, musicVolume: 0.5, effectsVolume: 0.5 });
            loadScene(1920, 1080);
            compare(scene.playerName, "Ada L");

            scene.playerName = "Grace H";
            scene.musicIsOn = false;
            scene.musicVolume = 0.3;
            scene.effectsVolume = 0.8;

            tryVerify(function() { return settingsText().indexOf("yourname=Grace H") >= 0; }, patience,
                      "not on disk: " + settingsText());
            var text = settingsText();
            verify(text.indexOf("musicIsOn=false") >= 0, text);
            verify(text.indexOf("musicVolume=0.3") >= 0, text);
            verify(text.indexOf("effectsVolume=0.8") >= 0, text);

            // The next run starts with them.
            cleanup();
            loadScene(1280, 720);
            compare(scene.playerName, "Grace H");
            compare(scene.musicIsOn, false);
            compare(scene.musicVolume, 0.3);
            compare(scene.effectsVolume, 0.8);
        }
    }
}
