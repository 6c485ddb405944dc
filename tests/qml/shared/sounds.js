.pragma library

// Destroying a SoundEffect while the toolkit's sample cache is still loading
// it can hang or crash the process (QSampleCache waits on its loading thread),
// so a test lets every effect of the scene settle before it drops the scene.
// On a busy machine the loading thread can take seconds.
function settle(testCase, scene) {
    var items = testCase.findChild(scene, "mainwin").data;
    for (var i = 0; i < items.length; i++) {
        var item = items[i];
        if (String(item).indexOf("QSoundEffect(") !== 0)
            continue;
        // A busy machine loads the whole set slowly: a generous limit.
        testCase.tryVerify(function() { return item.status !== 1; }, testCase.patience,
                           item.objectName + " settles");
    }
}
