"""What an event has beside its levels: its titles, in the order of the language list, and its heading colour."""

DETAILS = {
    "lantern_night": (
        "#8A2C5C",
        [
            "Lantern Night",
            "Đêm Hội Đèn Lồng",
            "ليلة الفوانيس",
            "Noche de Luces",
            "Nuit Illuminée",
            "Lichterfest",
            "Malam Lampion",
            "花灯之夜",
            "Фонарики",
            "Noite de Luzes",
        ],
    ),
    "blossom_festival": (
        "#A62B55",
        [
            "Blossom Days",
            "Lễ Hội Hoa Xuân",
            "عيد الأزهار",
            "Fiesta Floral",
            "Floralies",
            "Blütenfest",
            "Festival Bunga",
            "春日花会",
            "Цветение",
            "Festa Florida",
        ],
    ),
    "harvest_fair": (
        "#8F4212",
        [
            "Harvest Fair",
            "Hội Mùa Gặt",
            "مهرجان الحصاد",
            "Feria de Otoño",
            "Les Moissons",
            "Erntefest",
            "Pesta Panen",
            "丰收集市",
            "Ярмарка",
            "A Colheita",
        ],
    ),
}
