import QtQuick
import Engine

Item {
    Backdrop {}
    Item {
        anchors.centerIn: parent
        width: 720; height: 940
        Figure { objectName: "Fig_Title"; figure: "ZhangMenBattleChoice"; x: 60; width: 600; height: 500 }
        HallBanner { objectName: "Ept_MyHall"; y: 520 }
        HallBanner { objectName: "Ept_EnemyHall"; y: 520; rivals: true }
        Picture { x: 300; y: 512; width: 120; height: 120; sprite: "Battle_Versus" }
        Card {
            x: 8; y: 654; width: 704; height: 130
            Label { row: "Duel.Rules"; anchors.fill: parent; size: 26; lineHeight: 1.15; centred: true }
        }
        TextButton { objectName: "Btn_Return"; row: "Duel.Later"; x: 90; y: 820; colour: "grey" }
        TextButton { objectName: "Btn_Battle"; row: "Duel.Accept"; x: 390; y: 820 }
    }
}
