"""The shipped puzzles: the picture each is made from and its five texts.

Each row: picture, how to lay it out ("photo" fills the frame, "stamp" stands a cut-out on
a soft background), licence, category, hint, password, answer, second answer."""
SKIMAGE = "/usr/lib/python3/dist-packages/skimage/data/"
SKLEARN = "/usr/lib/python3/dist-packages/sklearn/datasets/images/"
STAMPS = "/usr/share/tuxpaint/stamps/"

PD = "public domain"
CC0 = "CC0"
GPL = "GPL-2+"

PUZZLES = [
    (SKIMAGE + "chelsea.png", "photo", CC0, "Zwierzęta", "Mruczy i łapie myszy", "RUDY KOT", "rudy kot", "kot"),
    (SKIMAGE + "coffee.png", "photo", CC0, "Napoje", "Stawia na nogi o poranku", "FILIŻANKA KAWY", "filiżanka kawy", "kawa"),
    (SKIMAGE + "astronaut.png", "photo", PD, "Zawody", "Pracuje daleko od Ziemi", "ASTRONAUTKA", "astronautka", "astronauta"),
    (SKIMAGE + "rocket.jpg", "photo", PD, "Technika", "Z hukiem leci w kosmos", "START RAKIETY", "start rakiety", "rakieta"),
    (SKIMAGE + "hubble_deep_field.jpg", "photo", PD, "Kosmos", "Tysiące dalekich wysp gwiazd", "GALAKTYKI", "galaktyki", "galaktyka"),
    (SKIMAGE + "coins.png", "photo", PD, "Pieniądze", "Brzęczą w sakiewce", "STARE MONETY", "stare monety", "monety"),
    (SKLEARN + "china.jpg", "photo", "CC BY 2.0, danielbuechele (Flickr)", "Budowle", "Wielopiętrowa wieża z Azji", "CHIŃSKA PAGODA", "chińska pagoda", "pagoda"),
    (SKLEARN + "flower.jpg", "photo", "CC BY 2.0, vultilion (Flickr)", "Kwiaty", "Jesienny kwiat z wieloma płatkami", "DALIA", "dalia", "georginia"),
    (STAMPS + "animals/mammals/cats/tiger.png", "stamp", GPL, "Zwierzęta", "Wielki pręgowany kot", "TYGRYS", "tygrys", "tygrys bengalski"),
    (STAMPS + "animals/mammals/giraffe.png", "stamp", GPL, "Zwierzęta", "Sięga po liście najwyżej", "ŻYRAFA", "żyrafa", "zyrafa"),
    (STAMPS + "animals/mammals/elephant.png", "stamp", GPL, "Zwierzęta", "Ma trąbę i wielkie uszy", "SŁOŃ", "słoń", "slon"),
    (STAMPS + "animals/mammals/equines/zebra.png", "stamp", GPL, "Zwierzęta", "Koń w czarno-białe paski", "ZEBRA", "zebra", "zebra afrykańska"),
    (STAMPS + "animals/birds/penguin.png", "stamp", GPL, "Ptaki", "Nie lata, ale pięknie pływa", "PINGWIN", "pingwin", "pingwin cesarski"),
    (STAMPS + "animals/birds/owl.png", "stamp", GPL, "Ptaki", "Biały ptak, który poluje nocą", "SOWA ŚNIEŻNA", "sowa śnieżna", "sowa"),
    (STAMPS + "animals/marsupials/koala.png", "stamp", GPL, "Zwierzęta", "Śpi na eukaliptusie", "KOALA", "koala", "miś koala"),
    (STAMPS + "animals/marsupials/kangaroo.png", "stamp", GPL, "Zwierzęta", "Skacze i nosi dziecko w torbie", "KANGUR", "kangur", "kangurzyca"),
    (STAMPS + "animals/mammals/hedgehog.png", "stamp", GPL, "Zwierzęta", "Kolczasty gość w ogrodzie", "JEŻ", "jeż", "jez"),
    (STAMPS + "animals/mammals/rodents/squirrel.png", "stamp", GPL, "Zwierzęta", "Zbiera orzechy na zimę", "WIEWIÓRKA", "wiewiórka", "wiewiorka"),
    (STAMPS + "animals/mammals/aquatic/dolphin.png", "stamp", GPL, "Morze", "Mądry ssak morski", "DELFIN", "delfin", "delfiny"),
    (STAMPS + "animals/mammals/camel/camel.png", "stamp", GPL, "Zwierzęta", "Ma dwa garby i nie pije tygodniami", "WIELBŁĄD", "wielbłąd", "wielblad"),
    (STAMPS + "animals/birds/peacock.png", "stamp", GPL, "Ptaki", "Rozkłada ogon jak wachlarz", "PAW", "paw", "paw indyjski"),
    (STAMPS + "animals/amphibians/frog.png", "stamp", GPL, "Zwierzęta", "Kumka nad stawem", "ŻABA", "żaba", "zaba"),
    (STAMPS + "animals/insects/bee.png", "stamp", GPL, "Owady", "Robi miód", "PSZCZOŁA", "pszczoła", "pszczola"),
    (STAMPS + "animals/fish/lobster.png", "stamp", GPL, "Morze", "Czerwienieje po ugotowaniu", "HOMAR", "homar", "langusta"),
    (STAMPS + "animals/birds/rooster.png", "stamp", GPL, "Wieś", "Budzi całe podwórko", "KOGUT", "kogut", "kur"),
    (STAMPS + "animals/mammals/bovines/cow.png", "stamp", GPL, "Wieś", "Daje mleko", "KROWA", "krowa", "krówka"),
    (STAMPS + "food/fruit/pineapple.png", "stamp", GPL, "Owoce", "Słodki owoc z pióropuszem", "ANANAS", "ananas", "ananasy"),
    (STAMPS + "food/fruit/strawberry.png", "stamp", GPL, "Owoce", "Czerwona, z pestkami na wierzchu", "TRUSKAWKA", "truskawka", "truskawki"),
    (STAMPS + "food/fruit/lemon.png", "stamp", GPL, "Owoce", "Żółty i bardzo kwaśny", "CYTRYNA", "cytryna", "cytryny"),
    (STAMPS + "food/vegetables/broccoli.png", "stamp", GPL, "Warzywa", "Zielone drzewko na talerzu", "BROKUŁ", "brokuł", "brokul"),
    (STAMPS + "food/vegetables/corn.png", "stamp", GPL, "Warzywa", "Żółte ziarna na kolbie", "KUKURYDZA", "kukurydza", "kolba kukurydzy"),
    (STAMPS + "food/pizza.png", "stamp", GPL, "Jedzenie", "Włoski placek z serem", "PIZZA", "pizza", "pizza z serem"),
    (STAMPS + "vehicles/emergency/firetruck.png", "stamp", GPL, "Pojazdy", "Pędzi do pożaru", "WÓZ STRAŻACKI", "wóz strażacki", "straż pożarna"),
    (STAMPS + "vehicles/flight/balloon360.png", "stamp", GPL, "Pojazdy", "Unosi się dzięki gorącemu powietrzu", "BALON", "balon", "balon na ogrzane powietrze"),
    (STAMPS + "vehicles/flight/planes/747.png", "stamp", GPL, "Pojazdy", "Wielki odrzutowiec pasażerski", "SAMOLOT", "samolot", "jumbo jet"),
    (STAMPS + "vehicles/wheel_tractor.png", "stamp", GPL, "Pojazdy", "Gumowa, z głębokim bieżnikiem", "OPONA", "opona", "koło"),
    (STAMPS + "household/dishes/teapot.png", "stamp", GPL, "Kuchnia", "Parzy się w nim herbatę", "IMBRYK", "imbryk", "dzbanek"),
    (STAMPS + "household/key.png", "stamp", GPL, "Dom", "Otwiera zamek w drzwiach", "KLUCZ", "klucz", "klucz do drzwi"),
    (STAMPS + "household/rubberduck.png", "stamp", GPL, "Zabawki", "Pływa w wannie i piszczy", "GUMOWA KACZKA", "gumowa kaczka", "kaczka"),
    (STAMPS + "household/Lightbulb.png", "stamp", GPL, "Dom", "Świeci pod sufitem", "ŻARÓWKA", "żarówka", "zarowka"),
    (STAMPS + "household/tools/hammer.png", "stamp", GPL, "Narzędzia", "Wbija gwoździe", "MŁOTEK", "młotek", "mlotek"),
    (STAMPS + "hobbies/music/string/violin.png", "stamp", GPL, "Muzyka", "Gra się na nich smyczkiem", "SKRZYPCE", "skrzypce", "skrzypki"),
    (STAMPS + "hobbies/music/brass/trumpet.png", "stamp", GPL, "Muzyka", "Dęty, błyszczący instrument", "TRĄBKA", "trąbka", "trąbka jazzowa"),
    (STAMPS + "hobbies/binoculars.png", "stamp", GPL, "Przedmioty", "Przybliża to, co daleko", "LORNETKA", "lornetka", "lornetka polowa"),
    (STAMPS + "space/planets/6_saturn.png", "stamp", GPL, "Kosmos", "Planeta z pierścieniami", "SATURN", "saturn", "planeta saturn"),
    (STAMPS + "sports/trophy_cup.png", "stamp", GPL, "Sport", "Nagroda dla zwycięzcy", "PUCHAR", "puchar", "złoty puchar"),
    (STAMPS + "town/roadsigns/stop.png", "stamp", GPL, "Ulica", "Każe się zatrzymać", "ZNAK STOP", "znak stop", "stop"),
    (STAMPS + "town/roadsigns/traffic_cone.png", "stamp", GPL, "Ulica", "Stoi przy robotach drogowych", "PACHOŁEK", "pachołek", "słupek"),
]
