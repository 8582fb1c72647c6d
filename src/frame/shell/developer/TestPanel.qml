import QtQuick
import Engine

// It has no backdrop, and ends above the title screen's enter button.
Item {
    component Action: TextButton {
        property string name

        objectName: "Btn_" + name
        row: "TestPanel." + name
        width: 308; height: 76
        colour: "green"
        label.size: 26
    }
    component Setting: Card {
        id: setting
        property string name

        width: 308; height: 76
        Label { row: "TestPanel." + setting.name; x: 20; height: parent.height; size: 26 }
        Switch { objectName: "Tog_" + setting.name; checked: true; anchors { right: parent.right; rightMargin: 10 } }
    }

    Sheet {
        titleRow: "TestPanel.Title"
        anchors.verticalCenterOffset: -100
        height: 892
        ScrollView {
            objectName: "AllTest"
            anchors.fill: parent
            Flow {
                width: 628
                spacing: 12
                InputField { objectName: "IF_AddProperty"; hintRow: "TestPanel.AddProperty"; width: 628 }
                Setting { name: "AddPepple" }
                Setting { name: "SeeAd" }
                Action { name: "AddMoney" }
                Action { name: "AddReputation" }
                Action { name: "AddDiscipleSuiPian" }
                Action { name: "AddFirstDIsciple" }
                Action { name: "MakeDisciple" }
                Action { name: "AddOnePeople" }
                Action { name: "ToLastDay" }
                Action { name: "ToLastWeek" }
                Action { name: "ToLast2Week" }
                Action { name: "ChangeLanguage" }
                Action { name: "OpenConsole" }
                Action { name: "CopyFile" }
                Action { name: "Test"; colour: "grey" }
                Action { name: "ClearData"; colour: "red" }
                Button { objectName: "Btn_AddSpeicalPeople"; visible: false }
            }
        }
    }
    Blocker {
        objectName: "Ept_ClearConfirm"
        visible: false
        anchors.fill: parent
        Backdrop {}
        Sheet {
            titleRow: "TestPanel.ClearData"
            closable: false
            width: 560; height: 330
            Paragraph { row: "TestPanel.ClearConfirm"; x: 4; y: 16; width: 480; size: 28 }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                spacing: 24
                TextButton { objectName: "Btn_ClearCancel"; row: "Common.Cancel"; width: 220; height: 84; colour: "green" }
                TextButton { objectName: "Btn_ClearConfirm"; row: "TestPanel.ClearYes"; width: 220; height: 84; colour: "red" }
            }
        }
    }
}
