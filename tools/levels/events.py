"""What an event has beside its levels: its titles, in the order of the language list, and its heading colour."""

DETAILS = {
    "lantern_night": (
        "#8A2C5C",
        [
            "Lantern Night",
            "Đêm Hội Đèn Lồng",
            "ليلة الفوانيس",
            "Noche de Farolillos",
            "Nuit des Lanternes",
            "Laternennacht",
            "Malam Lampion",
            "花灯之夜",
            "Ночь фонарей",
            "Noite das Lanternas",
        ],
    ),
    "blossom_festival": (
        "#A62B55",
        [
            "Blossom Festival",
            "Lễ Hội Hoa Xuân",
            "مهرجان الأزهار",
            "Fiesta de las Flores",
            "Fête des Fleurs",
            "Blütenfest",
            "Festival Bunga",
            "春日花会",
            "Праздник цветов",
            "Festa das Flores",
        ],
    ),
    "harvest_fair": (
        "#8F4212",
        [
            "Harvest Fair",
            "Hội Mùa Gặt",
            "مهرجان الحصاد",
            "Feria de la Cosecha",
            "Fête des Moissons",
            "Erntefest",
            "Pesta Panen",
            "丰收集市",
            "Ярмарка урожая",
            "Feira da Colheita",
        ],
    ),
}
