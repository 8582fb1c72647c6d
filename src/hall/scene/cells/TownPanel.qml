import QtQuick
import Engine

HallCell {
    component Dot: Ept_RedPoint { visible: false }

    backdrop: "Place_Town"

    Landmark { objectName: "Btn_CastSwordMountain"; foot: "0,305"; sprite: "Landmark_ForgeRoad" }
    Landmark { objectName: "Btn_Letter"; foot: "-225,45"; sprite: "Landmark_PostHouse" }
    Landmark { objectName: "Btn_Escort"; foot: "225,45"; sprite: "Landmark_EscortOffice" }
    Landmark { objectName: "Btn_MysteryMen"; foot: "-225,-335"; sprite: "Landmark_MysteryStall" }
    Landmark { objectName: "Btn_DailyChallenge"; foot: "225,-335"; sprite: "Landmark_Ring" }
    Landmark { objectName: "Btn_MartialClub"; foot: "0,-480"; sprite: "Landmark_HallRoad" }

    LandmarkSign {
        objectName: "Btn_CastSwordMountainName"; at: "0,275"; row: "TownPanel.Forge"
        Dot { objectName: "Ept_RedPoint_CastSwordMountain"; tree: "CastSwordMountain" }
    }
    LandmarkSign {
        objectName: "Btn_LetterName"; at: "-225,20"; row: "TownPanel.Letter"
        Dot { objectName: "Ept_RedPoint_Letter"; tree: "Letter" }
    }
    LandmarkSign { objectName: "Btn_EscortName"; at: "225,20"; row: "TownPanel.Escort" }
    LandmarkSign {
        objectName: "Btn_MysteryMenName"; at: "-225,-362"; row: "TownPanel.MysteryMen"
        Dot { objectName: "Ept_RedPoint_MysteryMen"; tree: "Mystery" }
    }
    LandmarkSign {
        objectName: "Btn_DailyChallengeName"; at: "225,-362"; row: "TownPanel.DailyChallenge"
        Dot { objectName: "Ept_RedPoint_DailyChallenge"; tree: "DailyChallenge" }
    }
    LandmarkSign { objectName: "Btn_MartialClubName"; at: "0,-470"; row: "TownPanel.MartialClub" }
}
