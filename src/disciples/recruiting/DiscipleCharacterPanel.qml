import QtQuick
import Engine

Item {
    Backdrop {}
    Sheet {
        titleRow: "DiscipleCharacterPanel.Title"
        closable: false
        height: 920
        CellGrid { objectName: "Professions"; columns: 2; cellWidth: 314; cellHeight: 284 }
        InputField { objectName: "IF_Name"; hintRow: "DiscipleCharacterPanel.Hint"; x: 60; y: 600 }
        RoundButton { objectName: "Btn_RandomName"; glyph: "glyph_refresh"; x: 480; y: 596; width: 84 }
        TextButton { objectName: "Btn_Confirm"; row: "DiscipleCharacterPanel.Confirm"; x: 174; y: 720; width: 280 }
    }
}
