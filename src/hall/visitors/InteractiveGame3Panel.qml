import QtQuick
import Engine

GuestSheet {
    // Sector k comes under the pointer when the wheel has turned 45 k - 22.5 degrees anticlockwise.
    component Prize: Ept_PropertyGot {
        property int sector
        objectName: "Ept_TurnGood" + sector
        rotation: 45 * sector - 22.5
        x: 280 + 184 * Math.sin(rotation * Math.PI / 180) - width / 2
        y: 280 - 184 * Math.cos(rotation * Math.PI / 180) - width / 2
        width: 92
        named: false
    }

    titleRow: "InteractiveGame3Panel.Title"
    gameHeight: 700

    Picture {
        objectName: "Img_Turntable"
        x: 34; y: 14
        sprite: "Game_Wheel"
        Prize { sector: 1 }
        Prize { sector: 2 }
        Prize { sector: 3 }
        Prize { sector: 4 }
        Prize { sector: 5 }
        Prize { sector: 6 }
        Prize { sector: 7 }
        Prize { sector: 8 }
    }
    Picture { x: 294; y: -8; sprite: "Game_Pin" }
    Label { objectName: "Text_Show"; visible: false }
    Label { objectName: "Text_Time"; row: "InteractiveGame3Panel.Spins"; x: 10; y: 600; height: 90 }
    TextButton { objectName: "Btn_Draw"; row: "InteractiveGame3Panel.Do"; x: 194; y: 600; height: 96 }
    TextAdapt { objectName: "Text_Cost"; icon: "icon_yuanbao"; x: 470; y: 600; height: 90; size: Theme.nameSize }
}
