"""The shipped puzzles: the picture each is made from, how it is framed, and its five texts.

Each row: source, box, category, hint, password, answers.
- source: "gc:ACTIVITY/resource/FILE" is a picture inside GCompris's bundle ACTIVITY.rcc
  (gcompris-qt-data); a name ending in .svg is drawn first at SVG_WIDTH pixels across. Any
  other source is a file path of a Debian package (see sources_of in build_puzzles.py).
- box: None to take the middle of the picture, or (left, top, width) in the source's pixels;
  the height follows from the 7:5 frame. A box is never less than 374 pixels across, so no
  picture is enlarged more than 1.5 times.
- The hint narrows the answer down without naming it; the picture has to do the rest.
- The answers, split by "|", are every answer a family would give: the password's words,
  the plain noun where it names the picture (zamek for a castle with a name), singular and
  plural where both fit, other common names. The game forgives case, Polish letters and
  spaces, so none is listed again without its Polish letters."""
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
    (ERASE + "giraffe.webp", None, "Zwierzęta", "Skubie liście akacji na sawannie", "ŻYRAFA", "żyrafa|żyrafy"),
    (ERASE + "camels.webp", None, "Zwierzęta", "Mama z dzieckiem na pustyni Gobi", "WIELBŁĄD", "wielbłąd|wielbłądy|wielbłąd dwugarbny|wielbłądzica"),
    (ERASE + "alpaca.webp", None, "Zwierzęta", "Jej wełna grzeje w Andach", "ALPAKA", "alpaka|lama|alpaki|lamy"),
    (ERASE + "nubian_ibex.webp", None, "Zwierzęta", "Skacze po stromych skałach", "KOZIOROŻEC", "koziorożec|kozica|koza|koza górska|kozioł|koziorożce"),
    (ERASE + "cheetah.webp", (600, 60, 1300), "Zwierzęta", "Odpoczywa w wysokiej trawie", "GEPARD", "gepard|gepardy"),
    (ERASE + "red_panda.webp", None, "Zwierzęta", "Mieszka w lasach Himalajów", "PANDA RUDA", "panda ruda|panda|pandka|panda mała|czerwona panda|ruda panda"),
    (ERASE + "gorilla.webp", None, "Zwierzęta", "Mieszka w górskiej dżungli Afryki", "GORYL", "goryl|małpa|goryle"),
    (ERASE + "flying_fox.webp", None, "Zwierzęta", "Wylatuje o zmierzchu", "NIETOPERZ", "nietoperz|rudawka|nietoperze|latający lis"),
    (ERASE + "rhinoceros.webp", None, "Zwierzęta", "Waży tyle co dwa samochody", "NOSOROŻEC", "nosorożec|nosorożce"),
    (ERASE + "gibbon.webp", None, "Zwierzęta", "Huśta się na długich rękach", "GIBON", "gibon|małpa|małpka|gibony"),
    (ERASE + "meerkats.webp", None, "Zwierzęta", "Trzymają straż przy norze", "SURYKATKI", "surykatki|surykatka"),
    (ERASE + "chamaeleon.webp", None, "Zwierzęta", "Łowi owady długim językiem", "KAMELEON", "kameleon|jaszczurka|kameleony"),
    (ERASE + "long_nosed_monkey.webp", None, "Zwierzęta", "Mieszka na wyspie Borneo", "NOSACZ", "nosacz|małpa|nosacze|małpy"),
    (ERASE + "squirrel.webp", None, "Zwierzęta", "Mieszkanka parku i lasu", "WIEWIÓRKA", "wiewiórka|wiewiórki"),
    (WORLD + "koala.webp", (0, 180, 768), "Zwierzęta", "Śpi na drzewie prawie cały dzień", "KOALA", "koala|miś koala|koale|miś"),
    (WORLD + "bison.webp", None, "Zwierzęta", "Pasie się na prerii", "BIZON", "bizon|żubr|bizony|żubry"),
    (WORLD + "dragon.webp", None, "Zwierzęta", "Wielki gad z wysp Indonezji", "WARAN", "waran|jaszczurka|waran z komodo|smok z komodo|warany"),
    (WORLD + "polar_bear.webp", None, "Zwierzęta", "Wędruje po lodzie i śniegu", "NIEDŹWIEDŹ POLARNY", "niedźwiedź polarny|niedźwiedź|biały niedźwiedź|miś polarny|niedźwiedź biały"),
    (WORLD + "crocodile.webp", None, "Zwierzęta", "Czai się na brzegu rzeki", "KROKODYL", "krokodyl|aligator|krokodyle"),
    (WORLD + "kangaroo.webp", None, "Zwierzęta", "Mieszka w Australii", "KANGUR", "kangur|kangury|kangurzyca"),
    (WORLD + "jaguar.webp", None, "Zwierzęta", "Poluje w Ameryce Południowej", "JAGUARY", "jaguary|jaguar"),
    (WORLD + "lemur.webp", None, "Zwierzęta", "Mieszkają na Madagaskarze", "LEMURY", "lemury|lemur|lemur katta"),
    (WORLD + "moose.webp", None, "Zwierzęta", "Brodzi po bagnach nad Biebrzą", "ŁOŚ", "łoś|łosie"),
    (WORLD + "panda.webp", None, "Zwierzęta", "Mieszka w górach Chin", "PANDA WIELKA", "panda wielka|panda|pandy|miś panda"),
    (WORLD + "hedgehog.webp", None, "Zwierzęta", "Nocą tupie w ogrodzie", "JEŻ", "jeż|jeżyk|jeże"),
    # Birds
    (ERASE + "kingfisher.webp", None, "Ptaki", "Czatuje na gałęzi nad rzeką", "ZIMORODEK", "zimorodek|zimorodki"),
    (ERASE + "heron.webp", None, "Ptaki", "Długonoga, łowi ryby w stawie", "CZAPLA", "czapla|czaple|czapla purpurowa"),
    (ERASE + "swans.webp", None, "Ptaki", "Rodzina na jeziorze", "ŁABĘDZIE", "łabędzie|łabędź|łabędziątka"),
    (ERASE + "toucan.webp", None, "Ptaki", "Mieszka w tropikalnym lesie", "TUKAN", "tukan|tukany"),
    (ERASE + "penguin.webp", None, "Ptaki", "Mieszka na zimnym południu", "PINGWIN", "pingwin|pingwiny"),
    (ERASE + "gosling.webp", None, "Ptaki", "Stawia pierwsze kroki w trawie", "PISKLĘ", "pisklę|pisklak|pisklęta|gąska|gąsiątko|gęś|kaczątko|kaczuszka"),
    (WORLD + "scarlet_macaw.webp", None, "Ptaki", "Kolorowy gość z dżungli", "PAPUGA", "papuga|ara|papugi|papużka"),
    (FARM + "owl.webp", None, "Ptaki", "Nie śpi, gdy w lesie ciemno", "SOWA", "sowa|puszczyk|sowy"),
    # Insects
    (ERASE + "butterfly.webp", None, "Owady", "Przysiadł na fioletowym kwiatku", "MOTYL", "motyl|motylek|motyle"),
    (ERASE + "bee.webp", None, "Owady", "Leci do pomarańczowych kwiatów", "PSZCZOŁA", "pszczoła|pszczółka|pszczoły"),
    (ERASE + "caterpillar.webp", None, "Owady", "Wspina się po łodyżce", "GĄSIENICA", "gąsienica|larwa|gąsienice"),
    (MATE + "LadyBird.jpg", (1390, 500, 800), "Owady", "Spaceruje po źdźble trawy", "BIEDRONKA", "biedronka|boża krówka|biedronki"),
    # Farm and home
    (ERASE + "goat.webp", None, "Na wsi", "Mieszka w górskiej zagrodzie", "KOZA", "koza|kozioł|kozy|cap"),
    (ERASE + "horse.webp", None, "Na wsi", "Lubi owies i marchewkę", "KOŃ", "koń|konik|kucyk|konie"),
    (ERASE + "calf.webp", None, "Na wsi", "Jeszcze pije mleko mamy", "CIELĄTKO", "cielątko|cielak|ciele|krowa|krówka|byczek"),
    (FARM + "sheep.webp", None, "Na wsi", "Pasie się na hali w górach", "OWCA", "owca|owieczka|baran|owce"),
    (FARM + "chicken.webp", None, "Na wsi", "Grzebią na podwórku", "KURY", "kury|kura|kurki|kurczaki|kurka"),
    (FARM + "horse.webp", None, "Na wsi", "Pasą się razem na łące", "STADO KONI", "stado koni|konie|koń|źrebak|źrebię"),
    (FARM + "duck.webp", None, "Na wsi", "Pływa po stawie za stodołą", "KACZKA", "kaczka|kaczor|kaczki"),
    (FARM + "cow.webp", None, "Na wsi", "Pasie się na łące", "KROWA", "krowa|krówka|krowy"),
    (FARM + "pig.webp", None, "Na wsi", "Mieszka w zagrodzie, lubi błoto", "ŚWINKA", "świnka|świnia|prosiak|prosię|prosiaczek"),
    (FARM + "dog.webp", None, "Pupile", "Pracuje w policji", "OWCZAREK", "owczarek|pies|owczarek niemiecki|piesek"),
    (FARM + "cat.webp", None, "Pupile", "Bawi się kłębkiem włóczki", "KOT", "kot|kotek|kotka|koty"),
    (ERASE + "kitten.webp", None, "Pupile", "Wychyla się zza murku", "KOTEK", "kotek|kot|kociak|kociątko|kotka"),
    (SKIMAGE + "chelsea.png", None, "Pupile", "Patrzy prosto w obiektyw", "RUDY KOT", "rudy kot|kot|kotek|kocur|kotka"),
    # The sea
    (ERASE + "dolphin.webp", None, "Morze", "Pływa w błękitnej głębinie", "DELFIN", "delfin|delfiny"),
    (ERASE + "crab.webp", None, "Morze", "Mieszka na kamienistej plaży", "KRAB", "krab|kraby"),
    ("gc:clickgame/resource/sea3.webp", None, "Morze", "Tu mieszkają kolorowe rybki", "RAFA KORALOWA", "rafa koralowa|rafa|koralowce|korale|koralowiec"),
    ("gc:clickgame/resource/sea5.webp", None, "Morze", "Nurkowie wpływają tu z latarkami", "PODWODNA JASKINIA", "podwodna jaskinia|grota|jaskinia|podwodna grota"),
    ("gc:clickgame/resource/sea4.webp", None, "Morze", "Rośnie na dnie ciepłego morza", "KORALOWIEC", "koralowiec|koral|koralowce|korale|rafa|wodorosty|glony"),
    # Buildings and monuments
    (MONUMENTS + "wonders/christTheRedeemer.webp", None, "Budowle", "Góruje nad Rio de Janeiro", "POMNIK CHRYSTUSA", "pomnik chrystusa|chrystus|chrystus odkupiciel|jezus|pomnik|figura chrystusa|pomnik jezusa"),
    (MONUMENTS + "wonders/colosseum.webp", None, "Budowle", "Ma prawie dwa tysiące lat", "KOLOSEUM", "koloseum|amfiteatr|arena"),
    (MONUMENTS + "wonders/tajMahal.webp", None, "Budowle", "Stoi w Indiach nad rzeką", "TADŻ MAHAL", "tadż mahal|taj mahal|mauzoleum|pałac"),
    (MONUMENTS + "wonders/chichenItza.webp", None, "Budowle", "Stoi w meksykańskiej dżungli", "PIRAMIDA MAJÓW", "piramida majów|piramida|piramidy|chichen itza|piramida azteków"),
    (MONUMENTS + "wonders/greatWallofChina.webp", None, "Budowle", "Ciągnie się przez góry i pustynie", "WIELKI MUR", "wielki mur|mur|mur chiński|wielki mur chiński|chiński mur"),
    (MONUMENTS + "usa/statueofLiberty.webp", (0, 120, 768), "Budowle", "Stoi na wyspie u ujścia rzeki", "STATUA WOLNOŚCI", "statua wolności|statua|pomnik"),
    (MONUMENTS + "india/mysorePalace.webp", None, "Budowle", "Siedziba maharadży z Indii", "PAŁAC", "pałac|pałace|zamek"),
    (MONUMENTS + "india/goldenTemple.webp", None, "Budowle", "Przegląda się w świętym stawie", "ZŁOTA ŚWIĄTYNIA", "złota świątynia|świątynia"),
    (MONUMENTS + "france/montStMichel.webp", None, "Budowle", "Przypływ odcina go od lądu", "KLASZTOR NA WYSPIE", "klasztor na wyspie|klasztor|opactwo|mont saint michel|zamek|zamek na wyspie"),
    (MONUMENTS + "france/pontduGard.webp", None, "Budowle", "Zbudowali go starożytni Rzymianie", "AKWEDUKT", "akwedukt|most|wiadukt|akwedukt rzymski"),
    (MONUMENTS + "france/reimsCathedral.webp", None, "Budowle", "Stoi we Francji od ośmiuset lat", "KATEDRA", "katedra|kościół|świątynia"),
    (MONUMENTS + "france/chateaudeChambord.webp", None, "Budowle", "Królewska siedziba nad Loarą", "ZAMEK", "zamek|pałac|zamki"),
    (MONUMENTS + "france/eiffelTower.webp", (120, 0, 768), "Budowle", "Stoi w Paryżu nad Sekwaną", "WIEŻA EIFFLA", "wieża eiffla|wieża"),
    (MONUMENTS + "france/chateaudeChenonceau.webp", None, "Budowle", "Galeria nad wodą we Francji", "ZAMEK NA RZECE", "zamek na rzece|zamek|pałac|zamek nad rzeką"),
    (MONUMENTS + "france/citedeCarcassonne.webp", None, "Budowle", "Mury, baszty i wąskie uliczki", "TWIERDZA", "twierdza|zamek|forteca|gród|warownia"),
    (MONUMENTS + "germany/schwerinPalace.webp", None, "Budowle", "Otacza go jezioro w Niemczech", "ZAMEK NA WYSPIE", "zamek na wyspie|zamek|pałac"),
    (MONUMENTS + "germany/neuschwansteinCastle.webp", None, "Budowle", "Stoi wśród lasów Bawarii", "BAJKOWY ZAMEK", "bajkowy zamek|zamek|pałac|zamek z bajki"),
    (MONUMENTS + "germany/brandenburgGate.webp", None, "Budowle", "Stoi w Berlinie", "BRAMA BRANDENBURSKA", "brama brandenburska|brama"),
    (MONUMENTS + "egypt/redPyramid.webp", None, "Budowle", "Stoi na pustyni od czterech tysięcy lat", "PIRAMIDA", "piramida|piramidy"),
    (DETAILS + "NDP_background.webp", None, "Budowle", "Nocą nad Sekwaną w Paryżu", "NOTRE DAME", "notre dame|katedra|kościół|katedra notre dame"),
    (DETAILS + "OperaSidney_background.webp", None, "Budowle", "Stoi w porcie w Australii", "OPERA", "opera|gmach opery|opera w sydney|teatr"),
    (DETAILS + "EgeskovSlotSpejling_background.webp", None, "Budowle", "Przegląda się w fosie w Danii", "PAŁAC NA WODZIE", "pałac na wodzie|pałac|zamek|zamek na wodzie"),
    (DETAILS + "Louvre_2007_02_24_c_background.webp", (156, 0, 388), "Budowle", "Odwiedzają go miliony turystów", "LUWR", "luwr|muzeum|piramida|szklana piramida"),
    (DETAILS + "Nagoya_background.webp", None, "Budowle", "Stoi w kraju kwitnącej wiśni", "JAPOŃSKI ZAMEK", "japoński zamek|zamek|zamek japoński|pagoda"),
    (DETAILS + "EilanDonanCastle_background.webp", None, "Budowle", "Stoi na wysepce wśród gór", "SZKOCKI ZAMEK", "szkocki zamek|zamek|zamek w szkocji"),
    (DETAILS + "TowerBridgeLondon_background.webp", None, "Budowle", "Przez Tamizę w Londynie", "MOST ZWODZONY", "most zwodzony|most|zwodzony most|tower bridge"),
    (DETAILS + "GizahPyramids_background.webp", None, "Budowle", "Stoją w Egipcie od tysięcy lat", "PIRAMIDY", "piramidy|piramida"),
    (SKLEARN + "china.jpg", None, "Budowle", "Wielopiętrowa wieża z Azji", "CHIŃSKA PAGODA", "chińska pagoda|pagoda|świątynia"),
    # Space
    (SKIMAGE + "astronaut.png", None, "Kosmos", "Pracuje daleko od Ziemi", "ASTRONAUTKA", "astronautka|astronauta|kosmonautka|kosmonauta"),
    (SKIMAGE + "rocket.jpg", None, "Kosmos", "Wszystko gotowe, trwa odliczanie", "START RAKIETY", "start rakiety|rakieta|start|wyrzutnia"),
    (SKIMAGE + "hubble_deep_field.jpg", None, "Kosmos", "Tysiące dalekich wysp gwiazd", "GALAKTYKI", "galaktyki|galaktyka|kosmos|wszechświat"),
    (PLANETS + "earth.webp", None, "Kosmos", "Widok z pokładu statku kosmicznego", "ZIEMIA", "ziemia|kula ziemska|planeta ziemia|glob"),
    (PLANETS + "sun.webp", None, "Kosmos", "Ma pięć miliardów lat", "SŁOŃCE", "słońce|słoneczko|gwiazda"),
    (PLANETS + "jupiter.webp", None, "Kosmos", "Nazwano go imieniem rzymskiego boga", "JOWISZ", "jowisz|planeta jowisz"),
    (PLANETS + "mars.webp", None, "Kosmos", "Jeżdżą po niej łaziki", "MARS", "mars|planeta mars"),
    (PLANETS + "mercury.webp", None, "Kosmos", "Ma powierzchnię pełną kraterów", "MERKURY", "merkury|planeta merkury"),
    (PLANETS + "saturn.webp", None, "Kosmos", "Otaczają go piękne pierścienie", "SATURN", "saturn|planeta saturn"),
    (PLASMA + "SafeLanding/contents/images/5120x2880.jpg", None, "Kosmos", "Wylądowała na kolorowej łące", "RAKIETA", "rakieta|statek kosmiczny|rakieta kosmiczna"),
    # Music
    (MUSIC + "orchestra.webp", None, "Muzyka", "Wieczór w sali koncertowej", "ORKIESTRA", "orkiestra|filharmonia|orkiestra symfoniczna|muzycy"),
    (MUSIC + "america.webp", None, "Muzyka", "Czeka na próbę zespołu", "PERKUSJA", "perkusja|bębny|zestaw perkusyjny"),
    (MUSIC + "africa.webp", None, "Muzyka", "Grają w rytm afrykańskich tańców", "BĘBNY", "bębny|bęben|bębenki|tamtamy"),
    (MUSIC + "mexico.webp", None, "Muzyka", "Grają na meksykańskim weselu", "GITARZYŚCI", "gitarzyści|gitarzysta|mariachi|muzycy|kapela|zespół"),
    ("gc:memory-sound/resource/gcompris_band.svg", None, "Muzyka", "Koncert w niebieskim świetle", "ZESPÓŁ", "zespół|kapela|muzycy"),
    (INSTRUMENTS + "accordion.svg", None, "Muzyka", "Grał na każdym weselu na wsi", "AKORDEON", "akordeon|harmonia|akordeony"),
    (INSTRUMENTS + "bongo.svg", None, "Muzyka", "Gra się na nich dłońmi", "BONGOSY", "bongosy|bębenki|bongo|bębny|bęben"),
    (INSTRUMENTS + "harp.svg", None, "Muzyka", "Grają na niej anioły na obrazach", "HARFA", "harfa|harfy"),
    (INSTRUMENTS + "snare_drum.svg", None, "Muzyka", "Warczy w orkiestrze dętej", "WERBEL", "werbel|bęben|bębenek"),
    (INSTRUMENTS + "tambourine.svg", None, "Muzyka", "Potrząsa się nim przy kolędach", "TAMBURYN", "tamburyn|tamburino|bębenek"),
    # Nature and landscapes
    (MONUMENTS + "usa/canyondeChelly.webp", None, "Przyroda", "Czerwone skały w Arizonie", "KANION", "kanion|wąwóz|dolina|kaniony"),
    (SKLEARN + "flower.jpg", None, "Przyroda", "Kwitnie jesienią, ma mnóstwo płatków", "DALIA", "dalia|georginia|kwiat|kwiatek|dalie"),
    (MATE + "Aqua.jpg", (1230, 600, 1100), "Przyroda", "Spadła i rozprysła się", "KROPLA WODY", "kropla wody|kropla|kropelka|woda"),
    (MATE + "Blinds.jpg", None, "Przyroda", "Widać w nim wszystkie żyłki", "LIŚĆ", "liść|liście|listek"),
    (MATE + "FreshFlower.jpg", None, "Przyroda", "Pomarańczowe płatki z bliska", "KWIAT", "kwiat|kwiatek|kwiaty|lilia|nagietek|tulipan|gerbera|mak"),
    (MATE + "Garden.jpg", None, "Przyroda", "Kwitnie na rabatce do jesieni", "AKSAMITKA", "aksamitka|kwiat|kwiatek|nagietek|aksamitki"),
    (MATE + "GreenMeadow.jpg", None, "Przyroda", "Rośnie po deszczu bardzo szybko", "TRAWA", "trawa|trawnik|trawka|źdźbła"),
    (MATE + "RainDrops.jpg", None, "Przyroda", "Zostały na liściach po nocy", "KROPLE ROSY", "krople rosy|rosa|krople|kropla|krople wody|kropelki|krople deszczu"),
    (MATE + "TwoWings.jpg", (700, 100, 1800), "Przyroda", "Wiatr niesie je daleko", "NASIONA DMUCHAWCA", "nasiona dmuchawca|dmuchawiec|dmuchawce|nasiona|mlecz|puch"),
    (MATE + "YellowFlower.jpg", None, "Przyroda", "Rozkwitł w pełnym słońcu", "ŻÓŁTY KWIAT", "żółty kwiat|kwiat|kwiatek|żółty kwiatek|kwiaty|gerbera|arnika"),
    (PLASMA + "OneStandsOut/contents/images/1920x1080.jpg", None, "Przyroda", "Zielony dywan w cieniu lasu", "MECH", "mech|mchy|mszak"),
    (PLASMA + "FallenLeaf/contents/images/1920x1080.jpg", None, "Przyroda", "Spadł z drzewa w październiku", "LIŚĆ KLONU", "liść klonu|liść|liście|klon|liść klonowy|listek"),
    (PLASMA + "Path/contents/images/1920x1080.jpg", None, "Przyroda", "Ścieżka wśród drzew", "LAS", "las|bór|lasy|puszcza"),
    (PLASMA + "EveningGlow/contents/images/1920x1080.jpg", None, "Przyroda", "Czekają na brzegu o zachodzie", "ŁÓDKI", "łódki|łódka|łodzie|łódź|kajaki"),
    (PLASMA + "ColdRipple/contents/images/1920x1080.jpg", None, "Przyroda", "Wchodzi daleko w szare morze", "MOLO", "molo|pomost|kładka|przystań"),
    (PLASMA + "Autumn/contents/images/1920x1080.jpg", None, "Przyroda", "Spadają z niego złote liście", "DRZEWO", "drzewo|drzewa|dąb|jesień"),
    # Scenes drawn for children
    (CHRONOS + "winter.svg", None, "Pory roku", "Bałwan stoi na podwórku", "ZIMA", "zima|pora zimowa"),
    (CHRONOS + "spring.svg", None, "Pory roku", "Drzewo dopiero wypuszcza pąki", "WIOSNA", "wiosna|przedwiośnie"),
    (CHRONOS + "summer.svg", None, "Pory roku", "Słońce i pełna zieleń", "LATO", "lato|pora letnia"),
    (CHRONOS + "autumn.svg", None, "Pory roku", "Drzewo gubi kolorowe liście", "JESIEŃ", "jesień|pora jesienna"),
    (HUNTER + "photo4.svg", None, "Krajobrazy", "Koło kręci się w strumieniu", "MŁYN WODNY", "młyn wodny|młyn|młyny|wodny młyn"),
    (HUNTER + "photo5.svg", None, "Krajobrazy", "Przejście nad strumieniem", "MOSTEK", "mostek|most|kładka"),
    (HUNTER + "photo9.svg", None, "Krajobrazy", "Księżyc nad ośnieżonymi szczytami", "GÓRY", "góry|góra|pasmo górskie"),
    (HUNTER + "photo10.svg", None, "Krajobrazy", "Stoi na wzgórzu wśród drzew", "ZAMECZEK", "zameczek|zamek|wieża|baszta"),
    (HUNTER + "photo2.svg", None, "Krajobrazy", "Sowy przysiadły na gałęziach", "DRZEWO Z PTAKAMI", "drzewo z ptakami|drzewo|ptaki|drzewo z ptaszkami"),
    (HUNTER + "photo8.svg", None, "Krajobrazy", "Kwiaty i słońce latem", "ŁĄKA", "łąka|łąki|polana|pole"),
    ("gc:hanoi_real/resource/background.svg", None, "Krajobrazy", "Ośnieżony szczyt nad sawanną", "KILIMANDŻARO", "kilimandżaro|góra|wulkan|góry"),
    ("gc:fifteen/resource/Fishing_Boat_Scene.svg", None, "Krajobrazy", "Wypływa z portu o świcie", "KUTER", "kuter|łódź|łódka|statek|stateczek|kutry"),
    ("gc:guessnumber/resource/cave.svg", None, "Krajobrazy", "Ktoś narysował na ścianie zwierzęta", "JASKINIA", "jaskinia|grota|malowidła|malowidła naskalne|rysunki naskalne"),
    ("gc:number_sequence/resource/epouvantail2.svg", None, "Krajobrazy", "Stoi na polu cały rok", "STRACH NA WRÓBLE", "strach na wróble|strach|stracharz"),
    ("gc:number_sequence/resource/carnaval2.svg", None, "Zabawa", "Skacze na balu przebierańców", "ARLEKIN", "arlekin|błazen|pajac|klaun"),
    # Vehicles
    (CHRONOS + "renault1899.svg", None, "Pojazdy", "Jeździł po drogach sto lat temu", "STARE AUTO", "stare auto|samochód|auto|stary samochód|automobil"),
    (CHRONOS + "wright_flyer.svg", None, "Pojazdy", "Pierwszy lot trwał dwanaście sekund", "DWUPŁATOWIEC", "dwupłatowiec|samolot|aeroplan|dwupłat"),
    (CHRONOS + "st_rocket.svg", None, "Pojazdy", "Ciągnęła wagony dwieście lat temu", "LOKOMOTYWA", "lokomotywa|parowóz|pociąg|ciuchcia"),
    # Art
    (DETAILS + "Van_Gogh_The_Night_Cafe_background.webp", None, "Sztuka", "Lampy świecą nad stołem bilardowym", "NOCNA KAWIARNIA", "nocna kawiarnia|kawiarnia|bar|knajpa"),
    (DETAILS + "VincentVanGoghBridge_background.webp", None, "Sztuka", "Namalował go van Gogh w Arles", "ZWODZONY MOST", "zwodzony most|most|most zwodzony|mostek"),
    (DETAILS + "VincentVanGogh0019_background.webp", None, "Sztuka", "Złote pola w Prowansji", "ŻNIWA", "żniwa|zboże|zbiory"),
    (DETAILS + "VincentVanGogh0013_background.webp", None, "Sztuka", "Idzie przez pole o zachodzie słońca", "SIEWCA", "siewca|rolnik|chłop"),
    (DETAILS + "Eglise_dAuvers-sur-Oise_background.webp", None, "Sztuka", "Van Gogh namalował go w Auvers", "KOŚCIÓŁ", "kościół|kościółek|świątynia"),
    (DETAILS + "PortraitOfPereTanguy_background.webp", None, "Sztuka", "Za nim wiszą japońskie drzeworyty", "PORTRET", "portret|obraz|mężczyzna"),
    (DETAILS + "Gogh4_background.webp", None, "Sztuka", "Żółte światło pod gwiazdami", "TARAS KAWIARNI", "taras kawiarni|kawiarnia|taras|ogródek|kawiarenka"),
    # Things and people
    (SKIMAGE + "coffee.png", None, "W kuchni", "Podana na spodeczku", "FILIŻANKA KAWY", "filiżanka kawy|kawa|filiżanka|kawka|espresso"),
    (PLASMA + "ColorfulCups/contents/images/2560x1600.jpg", None, "W kuchni", "Stoją rzędem, każdy w innym kolorze", "KUBECZKI", "kubeczki|kubki|kubek|kubeczek"),
    (SKIMAGE + "coins.png", None, "Przedmioty", "Z muzealnej gabloty", "STARE MONETY", "stare monety|monety|moneta|pieniądze|monetki"),
    (SKIMAGE + "camera.png", None, "Ludzie", "Ustawił statyw na trawie", "FOTOGRAF", "fotograf|fotografka|kamerzysta|operator|fotografik"),
    (SKIMAGE + "brick.png", None, "Przedmioty", "Z nich zbudowano tę ścianę", "CEGŁY", "cegły|cegła|mur|cegiełki"),
    # Fruit, drawn large
    (LANG + "apple.webp", None, "Owoce", "Rośnie w polskim sadzie", "JABŁKO", "jabłko|jabłka|jabłuszko"),
    (LANG + "orange.webp", None, "Owoce", "Przyjeżdża do nas z ciepłych krajów", "POMARAŃCZA", "pomarańcza|pomarańcze"),
    (LANG + "strawberry.webp", None, "Owoce", "Dojrzewa w czerwcu na grządce", "TRUSKAWKA", "truskawka|truskawki"),
    (LANG + "raspberry.webp", None, "Owoce", "Zbiera się ją z krzaków w lipcu", "MALINA", "malina|maliny"),
    (LANG + "pear.webp", None, "Owoce", "Jedna cała, druga przekrojona", "GRUSZKA", "gruszka|grusza|gruszki"),
    (LANG + "plum.webp", None, "Owoce", "Fioletowe, dojrzewają we wrześniu", "ŚLIWKI", "śliwki|śliwka"),
    (LANG + "lemon.webp", None, "Owoce", "Żółta, połowa już przekrojona", "CYTRYNA", "cytryna|cytryny"),
    (LANG + "coconut.webp", None, "Owoce", "Rośnie w tropikach", "KOKOS", "kokos|orzech kokosowy|kokosy"),
    (LANG + "kiwi.webp", None, "Owoce", "Przyjechało z Nowej Zelandii", "KIWI", "kiwi|owoc kiwi"),
    # More vehicles, instruments and monuments
    (CHRONOS + "benz1885.svg", None, "Pojazdy", "Miał trzy koła i jeździł w 1885 roku", "PIERWSZY SAMOCHÓD", "pierwszy samochód|samochód|auto|pierwsze auto|automobil"),
    (CHRONOS + "1955ds19.svg", None, "Pojazdy", "Francuska limuzyna z lat pięćdziesiątych", "SAMOCHÓD", "samochód|auto|samochody|citroen"),
    (CHRONOS + "rafale.svg", None, "Pojazdy", "Wyścigowy, z numerem trzynaście", "SAMOLOT", "samolot|samolocik|samoloty"),
    (INSTRUMENTS + "castanets.svg", None, "Muzyka", "Stukają w hiszpańskim tańcu", "KASTANIETY", "kastaniety|kastanieta"),
    (INSTRUMENTS + "tuba.svg", None, "Muzyka", "Wielka i mosiężna", "TUBA", "tuba|tuby|trąba"),
    (INSTRUMENTS + "trumpet.svg", None, "Muzyka", "Błyszczy w orkiestrze dętej", "TRĄBKA", "trąbka|trąbki|trąba"),
    (MONUMENTS + "france/arlesAmphitheater.webp", None, "Budowle", "Stoi w Prowansji od czasów Rzymu", "AMFITEATR", "amfiteatr|arena|koloseum|ruiny"),
    (MONUMENTS + "wonders/machuPicchu.webp", None, "Budowle", "Wysoko w peruwiańskich Andach", "MACHU PICCHU", "machu picchu|miasto inków|ruiny|góry"),
    (MONUMENTS + "india/hawaMahal.webp", None, "Budowle", "Ma prawie tysiąc okienek", "PAŁAC WIATRÓW", "pałac wiatrów|pałac"),
    (MONUMENTS + "wonders/petra.webp", None, "Budowle", "Ukryta w wąwozie w Jordanii", "PETRA", "petra|skalne miasto|świątynia|skarbiec"),
]
