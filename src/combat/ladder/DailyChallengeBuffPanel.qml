import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "Ladder.ChooseTitle"
        width: 640; height: 560
        Label { row: "Ladder.ChooseHint"; width: parent.width; height: 56; size: 26; centred: true; color: Theme.faded }
        Row {
            objectName: "Trans_Offers"
            x: 10; y: 70
            spacing: 20
            Ept_DailyChallengeBuff { objectName: "Ept_DailyChallengeBuff1" }
            Ept_DailyChallengeBuff { objectName: "Ept_DailyChallengeBuff2" }
        }
        TextButton { objectName: "Btn_Choice"; row: "Ladder.Choose"; anchors.horizontalCenter: parent.horizontalCenter; y: 360 }
    }
}
