import QtQuick
import Engine

Item {
    width: 710; height: 232

    Picture { anchors.bottom: parent.bottom; sprite: "stall_shelf" }
    CellGrid { objectName: "Goods"; x: 19; y: 4; columns: 4; cellWidth: 168; cellHeight: 196 }
}
