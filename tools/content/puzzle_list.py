"""The shipped puzzles: the picture each is made from, how it is framed, and its five texts.

Each row: source, box, category, hint, password, answer, second answer.
- source: "gc:ACTIVITY/resource/FILE" is a picture inside GCompris's bundle ACTIVITY.rcc
  (gcompris-qt-data); a name ending in .svg is drawn first at SVG_WIDTH pixels across. Any
  other source is a file path of a Debian package (see sources_of in build_puzzles.py).
- box: None to take the middle of the picture, or (left, top, width) in the source's pixels;
  the height follows from the 7:5 frame. A box is never less than 374 pixels across, so no
  picture is enlarged more than 1.5 times.
- The hint narrows the answer down without naming it; the picture has to do the rest.
- The second answer is the spelling without Polish letters where the password has them,
  otherwise the most common other word for the thing."""
SKIMAGE = "/usr/lib/python3/dist-packages/skimage/data/"
SKLEARN = "/usr/lib/python3/dist-packages/sklearn/datasets/images/"
MATE = "/usr/share/backgrounds/mate/nature/"
PLASMA = "/usr/share/wallpapers/"
ERASE = "gc:erase/resource/"
WORLD = "gc:explore_world_animals/resource/animals/"
FARM = "gc:explore_farm_animals/resource/animals/"
MONUMENTS = "gc:explore_monuments/resource/"
DETAILS = "gc:details/resource/image/"
PLANETS = "gc:solar_system/resource/"
MUSIC = "gc:explore_world_music/resource/music/"
CHRONOS = "gc:chronos/resource/images/"
HUNTER = "gc:photo_hunter/resource/"
INSTRUMENTS = "gc:instruments/resource/"
LANG = "gc:lang/resource/words_sample/"
SVG_WIDTH = 1120

PUZZLES = [
    # Wild animals
    (ERASE + "giraffe.webp", None, "Zwierzęta", "Skubie liście akacji na sawannie", "ŻYRAFA", "żyrafa", "zyrafa"),
    (ERASE + "camels.webp", None, "Zwierzęta", "Mama z dzieckiem na pustyni Gobi", "WIELBŁĄD", "wielbłąd", "wielblad"),
    (ERASE + "alpaca.webp", None, "Zwierzęta", "Jej wełna grzeje w Andach", "ALPAKA", "alpaka", "lama"),
    (ERASE + "nubian_ibex.webp", None, "Zwierzęta", "Skacze po stromych skałach", "KOZIOROŻEC", "koziorożec", "koziorozec"),
    (ERASE + "cheetah.webp", (600, 60, 1300), "Zwierzęta", "Odpoczywa w wysokiej trawie", "GEPARD", "gepard", "gepardy"),
    (ERASE + "red_panda.webp", None, "Zwierzęta", "Mieszkaniec bambusowych lasów Himalajów", "PANDA RUDA", "panda ruda", "panda"),
    (ERASE + "gorilla.webp", None, "Zwierzęta", "Mieszka w górskiej dżungli Afryki", "GORYL", "goryl", "małpa"),
    (ERASE + "flying_fox.webp", None, "Zwierzęta", "Wylatuje o zmierzchu", "NIETOPERZ", "nietoperz", "rudawka"),
    (ERASE + "rhinoceros.webp", None, "Zwierzęta", "Waży tyle co dwa samochody", "NOSOROŻEC", "nosorożec", "nosorozec"),
    (ERASE + "gibbon.webp", None, "Zwierzęta", "Huśta się na długich rękach", "GIBON", "gibon", "małpa"),
    (ERASE + "meerkats.webp", None, "Zwierzęta", "Trzymają straż przy norze", "SURYKATKI", "surykatki", "surykatka"),
    (ERASE + "chamaeleon.webp", None, "Zwierzęta", "Łowi owady długim językiem", "KAMELEON", "kameleon", "jaszczurka"),
    (ERASE + "long_nosed_monkey.webp", None, "Zwierzęta", "Mieszka na wyspie Borneo", "NOSACZ", "nosacz", "małpa"),
    (ERASE + "squirrel.webp", None, "Zwierzęta", "Mieszkanka parku i lasu", "WIEWIÓRKA", "wiewiórka", "wiewiorka"),
    (WORLD + "koala.webp", (0, 180, 768), "Zwierzęta", "Śpi na drzewie prawie cały dzień", "KOALA", "koala", "miś koala"),
    (WORLD + "bison.webp", None, "Zwierzęta", "Pasie się na prerii", "BIZON", "bizon", "żubr"),
    (WORLD + "dragon.webp", None, "Zwierzęta", "Wielki gad z wysp Indonezji", "WARAN", "waran", "jaszczurka"),
    (WORLD + "polar_bear.webp", None, "Zwierzęta", "Wędruje po lodzie i śniegu", "NIEDŹWIEDŹ POLARNY", "niedźwiedź polarny", "niedzwiedz polarny"),
    (WORLD + "crocodile.webp", None, "Zwierzęta", "Czai się na brzegu rzeki", "KROKODYL", "krokodyl", "aligator"),
    (WORLD + "kangaroo.webp", None, "Zwierzęta", "Mieszka w Australii", "KANGUR", "kangur", "kangury"),
    (WORLD + "jaguar.webp", None, "Zwierzęta", "Poluje w Ameryce Południowej", "JAGUARY", "jaguary", "jaguar"),
    (WORLD + "lemur.webp", None, "Zwierzęta", "Mieszkają na Madagaskarze", "LEMURY", "lemury", "lemur"),
    (WORLD + "moose.webp", None, "Zwierzęta", "Brodzi po bagnach nad Biebrzą", "ŁOŚ", "łoś", "los"),
    (WORLD + "panda.webp", None, "Zwierzęta", "Mieszka w górach Chin", "PANDA WIELKA", "panda wielka", "panda"),
    (WORLD + "hedgehog.webp", None, "Zwierzęta", "Nocą tupie w ogrodzie", "JEŻ", "jeż", "jez"),
    # Birds
    (ERASE + "kingfisher.webp", None, "Ptaki", "Czatuje na gałęzi nad rzeką", "ZIMORODEK", "zimorodek", "zimorodki"),
    (ERASE + "heron.webp", None, "Ptaki", "Brodzi po płytkiej wodzie", "CZAPLA", "czapla", "czaple"),
    (ERASE + "swans.webp", None, "Ptaki", "Rodzina na jeziorze", "ŁABĘDZIE", "łabędzie", "labedzie"),
    (ERASE + "toucan.webp", None, "Ptaki", "Mieszka w tropikalnym lesie", "TUKAN", "tukan", "tukany"),
    (ERASE + "penguin.webp", None, "Ptaki", "Mieszka na zimnym południu", "PINGWIN", "pingwin", "pingwiny"),
    (ERASE + "gosling.webp", None, "Ptaki", "Stawia pierwsze kroki w trawie", "PISKLĘ", "pisklę", "piskle"),
    (WORLD + "scarlet_macaw.webp", None, "Ptaki", "Kolorowy gość z dżungli", "PAPUGA", "papuga", "ara"),
    (FARM + "owl.webp", None, "Ptaki", "Nie śpi, gdy w lesie ciemno", "SOWA", "sowa", "puszczyk"),
    # Insects
    (ERASE + "butterfly.webp", None, "Owady", "Przysiadł na fioletowym kwiatku", "MOTYL", "motyl", "motylek"),
    (ERASE + "bee.webp", None, "Owady", "Leci do pomarańczowych kwiatów", "PSZCZOŁA", "pszczoła", "pszczola"),
    (ERASE + "caterpillar.webp", None, "Owady", "Wspina się po łodyżce", "GĄSIENICA", "gąsienica", "gasienica"),
    (MATE + "LadyBird.jpg", (1390, 500, 800), "Owady", "Spaceruje po źdźble trawy", "BIEDRONKA", "biedronka", "boża krówka"),
    # Farm and home
    (ERASE + "goat.webp", None, "Na wsi", "Mieszka w górskiej zagrodzie", "KOZA", "koza", "kozioł"),
    (ERASE + "horse.webp", None, "Na wsi", "Lubi owies i marchewkę", "KOŃ", "koń", "kon"),
    (ERASE + "calf.webp", None, "Na wsi", "Jeszcze pije mleko mamy", "CIELĄTKO", "cielątko", "cielatko"),
    (FARM + "sheep.webp", None, "Na wsi", "Pasie się na hali w górach", "OWCA", "owca", "owieczka"),
    (FARM + "chicken.webp", None, "Na wsi", "Grzebią na podwórku", "KURY", "kury", "kura"),
    (FARM + "horse.webp", None, "Na wsi", "Pasą się razem na łące", "STADO KONI", "stado koni", "konie"),
    (FARM + "duck.webp", None, "Na wsi", "Pływa po stawie za stodołą", "KACZKA", "kaczka", "kaczor"),
    (FARM + "cow.webp", None, "Na wsi", "Pasie się na łące", "KROWA", "krowa", "krówka"),
    (FARM + "pig.webp", None, "Na wsi", "Mieszka w zagrodzie, lubi błoto", "ŚWINKA", "świnka", "swinka"),
    (FARM + "dog.webp", None, "Zwierzęta domowe", "Pracuje w policji", "OWCZAREK", "owczarek", "pies"),
    (FARM + "cat.webp", None, "Zwierzęta domowe", "Bawi się kłębkiem włóczki", "KOT", "kot", "kotek"),
    (ERASE + "kitten.webp", None, "Zwierzęta domowe", "Wychyla się zza murku", "KOTEK", "kotek", "kot"),
    (SKIMAGE + "chelsea.png", None, "Zwierzęta domowe", "Patrzy prosto w obiektyw", "RUDY KOT", "rudy kot", "kot"),
    # The sea
    (ERASE + "dolphin.webp", None, "Morze", "Pływa w błękitnej głębinie", "DELFIN", "delfin", "delfiny"),
    (ERASE + "crab.webp", None, "Morze", "Mieszka na kamienistej plaży", "KRAB", "krab", "kraby"),
    ("gc:clickgame/resource/sea3.webp", None, "Morze", "Tu mieszkają kolorowe rybki", "RAFA KORALOWA", "rafa koralowa", "rafa"),
    ("gc:clickgame/resource/sea5.webp", None, "Morze", "Nurkowie wpływają tu z latarkami", "PODWODNA JASKINIA", "podwodna jaskinia", "grota"),
    ("gc:clickgame/resource/sea4.webp", None, "Morze", "Rośnie na dnie ciepłego morza", "KORALOWIEC", "koralowiec", "koral"),
    # Buildings and monuments
    (MONUMENTS + "wonders/christTheRedeemer.webp", None, "Budowle", "Góruje nad Rio de Janeiro", "POMNIK CHRYSTUSA", "pomnik chrystusa", "chrystus"),
    (MONUMENTS + "wonders/colosseum.webp", None, "Budowle", "Ma prawie dwa tysiące lat", "KOLOSEUM", "koloseum", "amfiteatr"),
    (MONUMENTS + "wonders/tajMahal.webp", None, "Budowle", "Stoi w Indiach nad rzeką", "TADŻ MAHAL", "tadż mahal", "tadz mahal"),
    (MONUMENTS + "wonders/chichenItza.webp", None, "Budowle", "Stoi w meksykańskiej dżungli", "PIRAMIDA MAJÓW", "piramida majów", "piramida majow"),
    (MONUMENTS + "wonders/greatWallofChina.webp", None, "Budowle", "Ciągnie się przez góry i pustynie", "WIELKI MUR", "wielki mur", "mur chiński"),
    (MONUMENTS + "usa/statueofLiberty.webp", (0, 120, 768), "Budowle", "Stoi na wyspie u ujścia rzeki", "STATUA WOLNOŚCI", "statua wolności", "statua wolnosci"),
    (MONUMENTS + "india/mysorePalace.webp", None, "Budowle", "Siedziba maharadży z Indii", "PAŁAC", "pałac", "palac"),
    (MONUMENTS + "india/goldenTemple.webp", None, "Budowle", "Przegląda się w świętym stawie", "ZŁOTA ŚWIĄTYNIA", "złota świątynia", "zlota swiatynia"),
    (MONUMENTS + "france/montStMichel.webp", None, "Budowle", "Przypływ odcina go od lądu", "KLASZTOR NA WYSPIE", "klasztor na wyspie", "klasztor"),
    (MONUMENTS + "france/pontduGard.webp", None, "Budowle", "Zbudowali go starożytni Rzymianie", "AKWEDUKT", "akwedukt", "most"),
    (MONUMENTS + "france/reimsCathedral.webp", None, "Budowle", "Stoi we Francji od ośmiuset lat", "KATEDRA", "katedra", "kościół"),
    (MONUMENTS + "france/chateaudeChambord.webp", None, "Budowle", "Królewska siedziba nad Loarą", "ZAMEK", "zamek", "pałac"),
    (MONUMENTS + "france/eiffelTower.webp", (120, 0, 768), "Budowle", "Stoi w Paryżu nad Sekwaną", "WIEŻA EIFFLA", "wieża eiffla", "wieza eiffla"),
    (MONUMENTS + "france/chateaudeChenonceau.webp", None, "Budowle", "Galeria nad wodą we Francji", "ZAMEK NA RZECE", "zamek na rzece", "zamek"),
    (MONUMENTS + "france/citedeCarcassonne.webp", None, "Budowle", "Mury, baszty i wąskie uliczki", "TWIERDZA", "twierdza", "zamek"),
    (MONUMENTS + "germany/schwerinPalace.webp", None, "Budowle", "Otacza go jezioro w Niemczech", "ZAMEK NA WYSPIE", "zamek na wyspie", "zamek"),
    (MONUMENTS + "germany/neuschwansteinCastle.webp", None, "Budowle", "Stoi wśród lasów Bawarii", "BAJKOWY ZAMEK", "bajkowy zamek", "zamek"),
    (MONUMENTS + "germany/brandenburgGate.webp", None, "Budowle", "Stoi w Berlinie", "BRAMA BRANDENBURSKA", "brama brandenburska", "brama"),
    (MONUMENTS + "egypt/redPyramid.webp", None, "Budowle", "Stoi na pustyni od czterech tysięcy lat", "PIRAMIDA", "piramida", "piramidy"),
    (DETAILS + "NDP_background.webp", None, "Budowle", "Nocą nad Sekwaną w Paryżu", "NOTRE DAME", "notre dame", "katedra"),
    (DETAILS + "OperaSidney_background.webp", None, "Budowle", "Stoi w porcie w Australii", "OPERA", "opera", "gmach opery"),
    (DETAILS + "EgeskovSlotSpejling_background.webp", None, "Budowle", "Przegląda się w fosie w Danii", "PAŁAC NA WODZIE", "pałac na wodzie", "palac na wodzie"),
    (DETAILS + "Louvre_2007_02_24_c_background.webp", (156, 0, 388), "Budowle", "Odwiedzają go miliony turystów", "LUWR", "luwr", "muzeum"),
    (DETAILS + "Nagoya_background.webp", None, "Budowle", "Stoi w kraju kwitnącej wiśni", "JAPOŃSKI ZAMEK", "japoński zamek", "japonski zamek"),
    (DETAILS + "EilanDonanCastle_background.webp", None, "Budowle", "Stoi na wysepce wśród gór", "SZKOCKI ZAMEK", "szkocki zamek", "zamek"),
    (DETAILS + "TowerBridgeLondon_background.webp", None, "Budowle", "Przez Tamizę w Londynie", "MOST ZWODZONY", "most zwodzony", "most"),
    (DETAILS + "GizahPyramids_background.webp", None, "Budowle", "Stoją w Egipcie od tysięcy lat", "PIRAMIDY", "piramidy", "piramida"),
    (SKLEARN + "china.jpg", None, "Budowle", "Wielopiętrowa wieża z Azji", "CHIŃSKA PAGODA", "chińska pagoda", "chinska pagoda"),
    # Space
    (SKIMAGE + "astronaut.png", None, "Kosmos", "Pracuje daleko od Ziemi", "ASTRONAUTKA", "astronautka", "astronauta"),
    (SKIMAGE + "rocket.jpg", None, "Kosmos", "Wszystko gotowe, trwa odliczanie", "START RAKIETY", "start rakiety", "rakieta"),
    (SKIMAGE + "hubble_deep_field.jpg", None, "Kosmos", "Tysiące dalekich wysp gwiazd", "GALAKTYKI", "galaktyki", "galaktyka"),
    (PLANETS + "earth.webp", None, "Kosmos", "Widok z pokładu statku kosmicznego", "ZIEMIA", "ziemia", "kula ziemska"),
    (PLANETS + "sun.webp", None, "Kosmos", "Ma pięć miliardów lat", "SŁOŃCE", "słońce", "slonce"),
    (PLANETS + "jupiter.webp", None, "Kosmos", "Nazwano go imieniem rzymskiego boga", "JOWISZ", "jowisz", "planeta jowisz"),
    (PLANETS + "mars.webp", None, "Kosmos", "Jeżdżą po niej łaziki", "MARS", "mars", "planeta mars"),
    (PLANETS + "mercury.webp", None, "Kosmos", "Ma powierzchnię pełną kraterów", "MERKURY", "merkury", "planeta merkury"),
    (PLANETS + "venus.webp", None, "Kosmos", "Świeci jasno o świcie", "WENUS", "wenus", "planeta wenus"),
    (PLANETS + "saturn.webp", None, "Kosmos", "Jeden z gazowych olbrzymów", "SATURN", "saturn", "planeta saturn"),
    (PLANETS + "neptune.webp", None, "Kosmos", "Lodowy olbrzym, daleko od nas", "NEPTUN", "neptun", "planeta neptun"),
    (PLANETS + "uranus.webp", None, "Kosmos", "Odkryto go przez teleskop", "URAN", "uran", "planeta uran"),
    (PLASMA + "SafeLanding/contents/images/5120x2880.jpg", None, "Kosmos", "Wylądowała na kolorowej łące", "RAKIETA", "rakieta", "statek kosmiczny"),
    # Music
    (MUSIC + "orchestra.webp", None, "Muzyka", "Wieczór w sali koncertowej", "ORKIESTRA", "orkiestra", "filharmonia"),
    (MUSIC + "america.webp", None, "Muzyka", "Czeka na próbę zespołu", "PERKUSJA", "perkusja", "bębny"),
    (MUSIC + "africa.webp", None, "Muzyka", "Grają w rytm afrykańskich tańców", "BĘBNY", "bębny", "bebny"),
    (MUSIC + "mexico.webp", None, "Muzyka", "Grają na meksykańskim weselu", "GITARZYŚCI", "gitarzyści", "gitarzysci"),
    ("gc:memory-sound/resource/gcompris_band.svg", None, "Muzyka", "Koncert w niebieskim świetle", "ZESPÓŁ", "zespół", "zespol"),
    (INSTRUMENTS + "accordion.svg", None, "Muzyka", "Grał na każdym weselu na wsi", "AKORDEON", "akordeon", "harmonia"),
    (INSTRUMENTS + "bongo.svg", None, "Muzyka", "Gra się na nich dłońmi", "BONGOSY", "bongosy", "bębenki"),
    (INSTRUMENTS + "harp.svg", None, "Muzyka", "Grają na niej anioły na obrazach", "HARFA", "harfa", "harfy"),
    (INSTRUMENTS + "snare_drum.svg", None, "Muzyka", "Warczy w orkiestrze dętej", "WERBEL", "werbel", "bęben"),
    (INSTRUMENTS + "tambourine.svg", None, "Muzyka", "Potrząsa się nim przy kolędach", "TAMBURYN", "tamburyn", "tamburino"),
    # Nature and landscapes
    (MONUMENTS + "usa/canyondeChelly.webp", None, "Przyroda", "Czerwone skały w Arizonie", "KANION", "kanion", "wąwóz"),
    (SKLEARN + "flower.jpg", None, "Przyroda", "Jesienny kwiat z wieloma płatkami", "DALIA", "dalia", "georginia"),
    (MATE + "Aqua.jpg", (1230, 600, 1100), "Przyroda", "Spadła i rozprysła się", "KROPLA WODY", "kropla wody", "kropla"),
    (MATE + "Blinds.jpg", None, "Przyroda", "Widać w nim wszystkie żyłki", "LIŚĆ", "liść", "lisc"),
    (MATE + "Dune.jpg", None, "Przyroda", "Piasek i trawy nad Bałtykiem", "WYDMA", "wydma", "wydmy"),
    (MATE + "FreshFlower.jpg", None, "Przyroda", "Pomarańczowe płatki z bliska", "KWIAT", "kwiat", "kwiatek"),
    (MATE + "Garden.jpg", None, "Przyroda", "Kwitnie na rabatce do jesieni", "AKSAMITKA", "aksamitka", "kwiat"),
    (MATE + "GreenMeadow.jpg", None, "Przyroda", "Rośnie po deszczu bardzo szybko", "TRAWA", "trawa", "trawnik"),
    (MATE + "RainDrops.jpg", None, "Przyroda", "Zostały na liściach po nocy", "KROPLE ROSY", "krople rosy", "rosa"),
    (MATE + "TwoWings.jpg", (700, 100, 1800), "Przyroda", "Wiatr niesie je daleko", "NASIONA DMUCHAWCA", "nasiona dmuchawca", "dmuchawiec"),
    (MATE + "YellowFlower.jpg", None, "Przyroda", "Rozkwitł w pełnym słońcu", "ŻÓŁTY KWIAT", "żółty kwiat", "zolty kwiat"),
    (PLASMA + "OneStandsOut/contents/images/1920x1080.jpg", None, "Przyroda", "Zielony dywan w cieniu lasu", "MECH", "mech", "mchy"),
    (PLASMA + "FallenLeaf/contents/images/1920x1080.jpg", None, "Przyroda", "Spadł z drzewa w październiku", "LIŚĆ KLONU", "liść klonu", "lisc klonu"),
    (PLASMA + "Path/contents/images/1920x1080.jpg", None, "Przyroda", "Ścieżka wśród drzew", "LAS", "las", "bór"),
    (PLASMA + "BytheWater/contents/images/1920x1080.jpg", None, "Przyroda", "Drewniane deski nad jeziorem", "POMOST", "pomost", "kładka"),
    (PLASMA + "EveningGlow/contents/images/1920x1080.jpg", None, "Przyroda", "Czekają na brzegu o zachodzie", "ŁÓDKI", "łódki", "lodki"),
    (PLASMA + "ColdRipple/contents/images/1920x1080.jpg", None, "Przyroda", "Wchodzi daleko w szare morze", "MOLO", "molo", "pomost"),
    (PLASMA + "Autumn/contents/images/1920x1080.jpg", None, "Przyroda", "Spadają z niego złote liście", "DRZEWO", "drzewo", "drzewa"),
    # Scenes drawn for children
    (CHRONOS + "winter.svg", None, "Pory roku", "Bałwan stoi na podwórku", "ZIMA", "zima", "zima"),
    (CHRONOS + "spring.svg", None, "Pory roku", "Drzewo dopiero wypuszcza pąki", "WIOSNA", "wiosna", "wiosna"),
    (CHRONOS + "summer.svg", None, "Pory roku", "Słońce i pełna zieleń", "LATO", "lato", "lato"),
    (CHRONOS + "autumn.svg", None, "Pory roku", "Drzewo gubi kolorowe liście", "JESIEŃ", "jesień", "jesien"),
    (HUNTER + "photo4.svg", None, "Krajobrazy", "Koło kręci się w strumieniu", "MŁYN WODNY", "młyn wodny", "mlyn wodny"),
    (HUNTER + "photo5.svg", None, "Krajobrazy", "Przejście nad strumieniem", "MOSTEK", "mostek", "most"),
    (HUNTER + "photo9.svg", None, "Krajobrazy", "Księżyc nad ośnieżonymi szczytami", "GÓRY", "góry", "gory"),
    (HUNTER + "photo10.svg", None, "Krajobrazy", "Stoi na wzgórzu wśród drzew", "ZAMECZEK", "zameczek", "zamek"),
    (HUNTER + "photo2.svg", None, "Krajobrazy", "Sowy przysiadły na gałęziach", "DRZEWO Z PTAKAMI", "drzewo z ptakami", "drzewo"),
    (HUNTER + "photo8.svg", None, "Krajobrazy", "Kwiaty i słońce latem", "ŁĄKA", "łąka", "laka"),
    ("gc:hanoi_real/resource/background.svg", None, "Krajobrazy", "Ośnieżony szczyt nad sawanną", "KILIMANDŻARO", "kilimandżaro", "kilimandzaro"),
    ("gc:fifteen/resource/Coastal_Path.svg", None, "Krajobrazy", "Drogowskaz prowadzi nad morze", "ŚCIEŻKA", "ścieżka", "sciezka"),
    ("gc:fifteen/resource/Fishing_Boat_Scene.svg", None, "Krajobrazy", "Wypływa z portu o świcie", "KUTER", "kuter", "łódź"),
    ("gc:guessnumber/resource/cave.svg", None, "Krajobrazy", "Ktoś narysował na ścianie zwierzęta", "JASKINIA", "jaskinia", "grota"),
    ("gc:number_sequence/resource/epouvantail2.svg", None, "Krajobrazy", "Stoi na polu cały rok", "STRACH NA WRÓBLE", "strach na wróble", "strach na wroble"),
    ("gc:number_sequence/resource/carnaval2.svg", None, "Krajobrazy", "Skacze na balu przebierańców", "ARLEKIN", "arlekin", "błazen"),
    # Vehicles
    (CHRONOS + "renault1899.svg", None, "Pojazdy", "Jeździł po drogach sto lat temu", "STARE AUTO", "stare auto", "samochód"),
    (CHRONOS + "wright_flyer.svg", None, "Pojazdy", "Pierwszy lot trwał dwanaście sekund", "DWUPŁATOWIEC", "dwupłatowiec", "dwuplatowiec"),
    (CHRONOS + "st_rocket.svg", None, "Pojazdy", "Ciągnęła wagony dwieście lat temu", "LOKOMOTYWA", "lokomotywa", "parowóz"),
    # Art
    (DETAILS + "Van_Gogh_The_Night_Cafe_background.webp", None, "Sztuka", "Lampy świecą nad stołem bilardowym", "NOCNA KAWIARNIA", "nocna kawiarnia", "kawiarnia"),
    (DETAILS + "VincentVanGoghBridge_background.webp", None, "Sztuka", "Namalował go van Gogh w Arles", "ZWODZONY MOST", "zwodzony most", "most"),
    (DETAILS + "VincentVanGogh0019_background.webp", None, "Sztuka", "Złote pola w Prowansji", "ŻNIWA", "żniwa", "zniwa"),
    (DETAILS + "VincentVanGogh0013_background.webp", None, "Sztuka", "Idzie przez pole o zachodzie słońca", "SIEWCA", "siewca", "rolnik"),
    (DETAILS + "Eglise_dAuvers-sur-Oise_background.webp", None, "Sztuka", "Van Gogh namalował go pod niebieskim niebem", "KOŚCIÓŁ", "kościół", "kosciol"),
    (DETAILS + "PortraitOfPereTanguy_background.webp", None, "Sztuka", "Za nim wiszą japońskie drzeworyty", "PORTRET", "portret", "obraz"),
    (DETAILS + "Gogh4_background.webp", None, "Sztuka", "Żółte światło pod gwiazdami", "TARAS KAWIARNI", "taras kawiarni", "kawiarnia"),
    # Things and people
    (SKIMAGE + "coffee.png", None, "W kuchni", "Podana na spodeczku", "FILIŻANKA KAWY", "filiżanka kawy", "filizanka kawy"),
    (PLASMA + "ColorfulCups/contents/images/2560x1600.jpg", None, "W kuchni", "Ustawione rzędem, każdy w innym kolorze", "KUBECZKI", "kubeczki", "kubki"),
    (SKIMAGE + "coins.png", None, "Przedmioty", "Z muzealnej gabloty", "STARE MONETY", "stare monety", "monety"),
    (SKIMAGE + "camera.png", None, "Ludzie", "Ustawił statyw na trawie", "FOTOGRAF", "fotograf", "fotografka"),
    (SKIMAGE + "brick.png", None, "Przedmioty", "Z nich zbudowano tę ścianę", "CEGŁY", "cegły", "cegly"),
    # Fruit, drawn large
    (LANG + "apple.webp", None, "Owoce", "Rośnie w polskim sadzie", "JABŁKO", "jabłko", "jablko"),
    (LANG + "orange.webp", None, "Owoce", "Przyjeżdża do nas z ciepłych krajów", "POMARAŃCZA", "pomarańcza", "pomarancza"),
    (LANG + "strawberry.webp", None, "Owoce", "Dojrzewa w czerwcu na grządce", "TRUSKAWKA", "truskawka", "truskawki"),
    (LANG + "raspberry.webp", None, "Owoce", "Zbiera się ją z krzaków w lipcu", "MALINA", "malina", "maliny"),
    (LANG + "pear.webp", None, "Owoce", "Jedna cała, druga przekrojona", "GRUSZKA", "gruszka", "grusza"),
    (LANG + "plum.webp", None, "Owoce", "Fioletowe, dojrzewają we wrześniu", "ŚLIWKI", "śliwki", "sliwki"),
    (LANG + "lemon.webp", None, "Owoce", "Żółta, połowa już przekrojona", "CYTRYNA", "cytryna", "cytryny"),
    (LANG + "coconut.webp", None, "Owoce", "Rośnie w tropikach", "KOKOS", "kokos", "orzech kokosowy"),
    (LANG + "kiwi.webp", None, "Owoce", "Przyjechało z Nowej Zelandii", "KIWI", "kiwi", "kiwi"),
    # More vehicles, instruments and monuments
    (CHRONOS + "benz1885.svg", None, "Pojazdy", "Miał trzy koła i jeździł w 1885 roku", "PIERWSZY SAMOCHÓD", "pierwszy samochód", "pierwszy samochod"),
    (CHRONOS + "1955ds19.svg", None, "Pojazdy", "Francuska limuzyna z lat pięćdziesiątych", "SAMOCHÓD", "samochód", "samochod"),
    (CHRONOS + "rafale.svg", None, "Pojazdy", "Wyścigowy, z numerem trzynaście", "SAMOLOT", "samolot", "samolocik"),
    (INSTRUMENTS + "castanets.svg", None, "Muzyka", "Stukają w hiszpańskim tańcu", "KASTANIETY", "kastaniety", "kastaniety"),
    (INSTRUMENTS + "tuba.svg", None, "Muzyka", "Wielka i mosiężna", "TUBA", "tuba", "tuby"),
    (INSTRUMENTS + "trumpet.svg", None, "Muzyka", "Błyszczy w orkiestrze dętej", "TRĄBKA", "trąbka", "trabka"),
    (MONUMENTS + "france/arlesAmphitheater.webp", None, "Budowle", "Stoi w Prowansji od czasów Rzymu", "AMFITEATR", "amfiteatr", "arena"),
    (MONUMENTS + "wonders/machuPicchu.webp", None, "Budowle", "Wysoko w peruwiańskich Andach", "MACHU PICCHU", "machu picchu", "miasto inków"),
    (MONUMENTS + "india/hawaMahal.webp", None, "Budowle", "Ma prawie tysiąc okienek", "PAŁAC WIATRÓW", "pałac wiatrów", "palac wiatrow"),
    (MONUMENTS + "wonders/petra.webp", None, "Budowle", "Ukryta w wąwozie w Jordanii", "PETRA", "petra", "skalne miasto"),
]
