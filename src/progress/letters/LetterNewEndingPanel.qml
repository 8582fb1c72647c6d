import QtQuick
import Engine

LetterScene {
    figure: "LetterNewEnding"

    Ept_PropertyGot { objectName: "Trans_Reward"; anchors { centerIn: parent; verticalCenterOffset: 200 } }
}
