#pragma once

#include "engine/system/NamedEnum.h"

namespace wuguan {

// The kinds of item. A kind's number is not its item id: the item table gives the id under the kind's name.
NAMED_ENUM(PropertyPropertyType,
           // Currencies, points, tokens and fragments.
           TongQian, YuanBao, RiChangJiFen, ZhouChangJiFen, WuXueDian, MengPoTang, XingXiaLing, TanXinTie,
           QieCuoLing, ShuaXinLing, XinZhi, JinXiDiZiSuiPian, MuXiDiZiSuiPian, TuXiDiZiSuiPian,
           ShuiXiDiZiSuiPian, HuoXiDiZiSuiPian, ZhanLingJiFen, DiZiJingYan, WuGuanShengWang, CaiKuangJingYan,
           // Ores and fuel.
           CuSha, HeiShi, XiTie, QingTong, BaiYin, HanTie, MiYin, JingJin, FaJing, XingWenGang,
           BaiLianXingGang, FengXueTie, LongSuiTie, TaiXuanJingTie, JiuTianXuanTie, MuTan,
           // Weapons.
           QingSiJian, LuoHanGun, ChiJinCi, BaiLianDao, BaiHongJian, ZhiXiangQuanTao, WuXia, DuanShui,
           XiaoShou, FuMoGun, CuiChengJi, ZhenYuShan, ChangChunZhang, XianYin, LiuXingBiao,
           // Garments.
           QingSiShan, LuoHanJiaSha, ChiJinShan, SongWenPao, QingXinPao, JiangLongJia, MingGuangShan,
           BaWangKai, YeXingYi, MingRenPao, HuXinJia, XingHePao, JiShiPao, LiuShuiShan, LanYueYi,
           // Footwear.
           QingSiXie, LuoHanXie, ChiJinXie, SongWenXue, QingXinLu, FuHuXue, QingYunLu, TaHaiXue, HongYuLu,
           DuELu, LuLinXue, ChanHunXue, OSiLu, GaoShanLu, DengTianXue,
           // Goods.
           HuoWu1, HuoWu2, HuoWu3, HuoWu4, HuoWu5, HuoWu6, HuoWu7, HuoWu8, HuoWu9, HuoWu10,
           // Artefact parts.
           ShenChongBuJian1, ShenChongBuJian2, ShenChongBuJian3, ShenChongBuJian4, ShenChongBuJian5,
           ShenChongBuJian6, ShenChongBuJian7, ShenChongBuJian8, ShenChongBuJian9, ShenChongBuJian10,
           ShenChongBuJian11, ShenChongBuJian12, ShenChongBuJian13, ShenChongBuJian14, ShenChongBuJian15,
           ShenChongBuJian16, ShenChongBuJian17, ShenChongBuJian18, ShenChongBuJian19, ShenChongBuJian20,
           ShenChongBuJian21, ShenChongBuJian22, ShenChongBuJian23, ShenChongBuJian24, ShenChongBuJian25,
           ShenChongBuJian26, ShenChongBuJian27, ShenChongBuJian28, ShenChongBuJian29, ShenChongBuJian30,
           ShenChongBuJian31, ShenChongBuJian32, ShenChongBuJian33, ShenChongBuJian34, ShenChongBuJian35,
           ShenChongBuJian36, ShenChongBuJian37, ShenChongBuJian38, ShenChongBuJian39, ShenChongBuJian40,
           // Four ingredients and the wine, in six grades each.
           FanPinGaoLiang, LiangPinGaoLiang, ZhongPinGaoLiang, ShangPinGaoLiang, JingPinGaoLiang,
           JiPinGaoLiang, FanPinYuMi, LiangPinYuMi, ZhongPinYuMi, ShangPinYuMi, JingPinYuMi, JiPinYuMi,
           FanPinJuHua, LiangPinJuHua, ZhongPinJuHua, ShangPinJuHua, JingPinJuHua, JiPinJuHua, FanPinGanQuan,
           LiangPinGanQuan, ZhongPinGanQuan, ShangPinGanQuan, JingPinGanQuan, JiPinGanQuan, FanPinLunvaleNian,
           LiangPinLunvaleNian, ZhongPinLunvaleNian, ShangPinLunvaleNian, JingPinLunvaleNian,
           JiPinLunvaleNian,
           // Insight cards.
           XiFengJuanLian, LiuHeTuNaJue, BaiJuGuoXi, WuGouZhanTianLang, HaoDangBaiChuanGong, ShenXingBaHuang,
           YueGuaXiLou, ZhenHunJue, DaMengWuXing, QuanKaiYinYang, LongXiangYouShenGong, YuanNaoJiuBu,
           KongQueSaoWei, LiangYiYuQiShu, LingHanPiaoXue, JieJiangYiJian, LongMenXinFa, YunZhongJinShuLai,
           XiZiPengJianJue, BaiShouJing, LingYunBaiBian, QingLianShiJian, ZhenXieJinGangJing, SheYingBu,
           LaoLongBuYu, WuWoXinFa, LingXuBuFa, NuHaiJingLan, HuaXiangTianDiGong, ZhuYueShenFa,
           // Gifts.
           TaoHuaShan, YiQiPu, YeMingZhu, YunTie, DaoYou, MuJian, HeHuaXiangNang, BaiYuDi, YunWuCha,
           ShaoDaoZi, YouXiaZhuanShuA9, YouXiaZhuanShuA10, JinXiangYu, BaiJianPu, JiangHuDiBao, ShaoJi,
           ZhiSan, HuDieBuYao, JianSui, YeGuangBei, YouXiaZhuanShuB9, YouXiaZhuanShuB10);

}  // namespace wuguan
