import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "ChoiceTalentTypePanel.Title"
        width: 640; height: 604
        ScrollView { anchors.fill: parent; CellGrid { objectName: "TalentTypeList"; columns: 1; cellWidth: 568; cellHeight: 166 } }
    }
}
