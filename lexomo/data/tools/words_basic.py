# Word material, part 1: single-entry sets (basic vocabularies, themes, classics).
# Notation: {alt|neu} is a spot where old and reformed spelling differ.

GWS1 = """
Mama Papa Oma Opa Haus Baum Ball Hund Katze Maus Auto Buch Tisch Sonne Mond Stern Ei Fisch
Hose Rad rot blau gelb grün ich du er sie wir und ist Tag Nacht Hand Nase Mund Ohr Kind
Schule Apfel Brot Milch Igel Esel Nest Rose Tor Bett Tür
"""

GWS2 = """
Familie Freund Garten Wiese Blume Vogel Winter Sommer Herbst Frühling Montag Dienstag
Mittwoch Donnerstag Freitag Samstag Sonntag essen trinken spielen laufen schreiben lesen
rechnen malen singen groß klein warm kalt Straße Fahrrad Schnee Regen Wolke Zimmer Fenster
Lehrerin Tafel Kreide Heft Stift Schere Flu{ß|ss} Schlo{ß|ss} na{ß|ss} Ku{ß|ss} Nu{ß|ss} Uhr
Jahr Woche Monat
"""

GWS3 = """
Geburtstag Geschenk Überraschung Kuchen Kerze Bahnhof Flugzeug Hubschrauber Feuerwehr
Polizei Krankenhaus Apotheke Bäckerei Metzgerei Supermarkt Briefträger Nachbar plötzlich
vielleicht manchmal niemand jemand fröhlich traurig wütend ängstlich hungrig durstig müde
wach Frühstück Mittagessen Abendbrot da{ß|ss} mu{ß|ss} wissen Schlüssel bi{ß|ss}chen
Gewitter Ferien Urlaub Koffer Fahrkarte Zeugnis Schreibtisch Turnhalle Pause Klassenzimmer
Hausaufgaben
"""

GWS4 = """
Abenteuer Bibliothek Geschichte Erdkunde Wissenschaft Entdeckung Erfindung Maschine Fabrik
Handwerker Verkehr Kreuzung Fußgänger Umwelt Abfall Verpackung Energie Wasserleitung
Gesundheit Ernährung Vitamine Zahnbürste Gemeinde Bürgermeister Rathaus Wahl Zeitung
Nachricht Fernsehen Schiedsrichter Mannschaft Wettkampf Sieger ausgezeichnet gefährlich
unheimlich gewi{ß|ss} Gewissen Entschlu{ß|ss} Ergebnis Schiff{|f}ahrt Imbi{ß|ss}
Erdgescho{ß|ss} Zuckerdose Briefmarke Postleitzahl Landkarte Kompa{ß|ss} Ti{p|pp}
"""

HEIMWERKER = """
Hammer Nagel Zange Säge Schraube Schraubenzieher Bohrmaschine Bohrer Dübel Feile Hobel
Leiter Pinsel Farbe Werkbank Meißel Zollstock Wasserwaage Schleifpapier Leim Brett Latte
Werkzeugkasten Schraubenschlüssel Mutter Gewinde Tapete Kleister Spachtel Kelle Mörtel
Fliese Schlo{ß|ss} Türschlo{ß|ss} Scharnier Stemmeisen Werkstatt Arbeitshandschuhe
Schutzbrille Lötkolben Kabel Steckdose Glühbirne Lack Rolle Eimer
"""

AUTO = """
Reifen Lenkrad Motor Bremse Kupplung Scheinwerfer Blinker Hupe Tank Benzin Kofferraum
Rücksitz Sicherheitsgurt Rückspiegel Scheibenwischer Auspuff Stoßstange Gaspedal Tacho
Werkstatt Tankstelle Führerschein Autobahn Ampel Parkplatz Garage Anhänger Kennzeichen
Schlu{ß|ss}licht Kilometer Vorfahrt Stau Umleitung Verbandskasten Warndreieck Motorhaube
Kotflügel Zündschlüssel Batterie Ersatzrad Wagenheber Dachgepäckträger
"""

KOCHBUCH = """
Kochtopf Pfanne Herd Backofen Schüssel Löffel Gabel Messer Teller Tasse Mehl Zucker Salz
Pfeffer Butter Eier Milch Sahne Quark Kartoffel Nudeln Reis Suppe Soße Kuchen Teig Rezept
backen kochen braten rühren schälen schneiden Me{ß|ss}becher E{ß|ss}löffel Nu{ß|ss}kuchen
Schneebesen Nudelholz Zwiebel Knoblauch Petersilie Gurke Tomate Pfannkuchen Waffeln
Marmelade Honig Kühlschrank Gewürz
"""

GARTEN = """
Blume Rose Tulpe Gras Rasen Beet Hecke Zaun Baum Strauch Gießkanne Schlauch Spaten Harke
Rechen Schubkarre Komposthaufen Gemüse Salat Möhre Erdbeere Apfelbaum Kirschbaum
Vogelhäuschen Regenwurm Schnecke Biene Schmetterling Gartenhaus Teich Sonnenblume
Gewächshaus Ro{ß|ss}kastanie Stiefmütterchen Löwenzahn Gänseblümchen Rasenmäher
Johannisbeere Stachelbeere Radieschen Kürbis Maulwurf Amsel Gartenschere Samen
"""

NATUR = """
Wald Wiese Feld Berg Tal Flu{ß|ss} Bach See Meer Insel Himmel Wolke Regen Schnee Gewitter
Blitz Donner Regenbogen Fuchs Reh Hirsch Eichhörnchen Dachs Specht Eule Ameise Käfer Frosch
Pilz Moos Farn Tanne Eiche Buche Flu{ß|ss}ufer Wasserfall Quelle Höhle Felsen Sonnenaufgang
Nebel Tau Igel Wildschwein Kröte Libelle Schilf Vogelnest
"""

FREMDWOERTER = """
Computer Telefon Fernseher Radio Kamera Video Pizza Spaghetti Ketchup Baby Clown Zirkus
Dschungel Känguru{h|} Delphin Portemonnaie Ti{p|pp} Mikro{ph|f}on Ballett Restaurant Garage
Friseur Theater Konzert Museum Apotheke Bibliothek Hotel Toilette Ingenieur Portion Sheriff
Cowboy Pullover Jeans Roboter Astronaut Rakete Mathematik Physik Chemie Jockey Trampolin
Schokolade Kakao Karussell
"""

LOTTCHEN = """
Zwillinge Schwester Luise Lotte Ferienheim Heimweh Brief Geheimnis Tausch Kochbuch Dirigent
Oper Komponist Köchin Schulranzen Fotografie Zopf Locken Streit Versöhnung Hochzeit Familie
Geburtstag Überraschung Wien München Haushälterin Sommerferien Mutter Vater Kinderfrau
Schleife Abschied Wiedersehen
"""

HOLMES = """
Detektiv Lupe Pfeife Geige London Nebel Kutsche Verbrecher Spur Fußabdruck Hinweis Rätsel
Doktor Inspektor Polizei Dieb Juwel Geheimnis Beweis Verdächtiger Verkleidung Tatort Zeuge
Schlu{ß|ss}folgerung Missetäter Gewi{ß|ss}heit Zeitungsartikel Taschenuhr Hausdame
Droschke Gaslaterne Bahnhof Untersuchung Fall
"""

ROBINSON = """
Insel Schiffbruch Strand Palme Hütte Höhle Papagei Ziege Freitag Flo{ß|ß} Kanu Speer Bogen
Pfeil Feuer Regenzeit Kalender Tagebuch Schiff Kapitän Matrose Sturm Welle Muschel
Kokosnu{ß|ss} Fernrohr Einsamkeit Rettung Segel Anker Zaun Ernte Töpferei Fu{ß|ß}spur Wilde
Gewehr Vorrat Schildkröte
"""

MOHIKANER = """
Indianer Häuptling Kanu Tomahawk Mokassin Wigwam Zelt Pfeil Bogen Fährte Wald Flu{ß|ss}
Krieger Spur Späher Büchse Pulverhorn Feder Stamm Fort Soldat Offizier Schwestern Hinterhalt
Wasserfall Höhle Lagerfeuer Friedenspfeife Freundschaft Hirschleder Jäger Kundschafter
Grenzland Wildnis Kriegspfad
"""

SCHATZINSEL = """
Schatzkarte Pirat Kapitän Holzbein Papagei Schiff Truhe Gold Dublonen Kompa{ß|ss} Fernrohr
Insel Palisade Meuterei Matrose Schiffsjunge Koch Anker Segel Mast Flagge Totenkopf Höhle
Schaufel Wirtshaus Seekiste Münze Schu{ß|ss} Blockhaus Apfelfa{ß|ss} Landkarte Kajüte
Steuerrad Ausguck Strandgut
"""

WINNETOU = """
Apache Häuptling Blutsbruder Silberbüchse Bärentöter Henrystutzen Pferd Pueblo Prärie
Mustang Lasso Sattel Zelt Lagerfeuer Friedenspfeife Freundschaft Westmann Eisenbahn
Landvermesser Schwester Büffel Kanu Feder Mokassin Schu{ß|ss} Rappe Schlucht Felsen Fährte
Indianer Kiowa Comanche Goldstaub Handschlag
"""

MUENCHHAUSEN = """
Kanonenkugel Pferd Sumpf Zopf Mond Bohnenranke Lügengeschichte Abenteuer Jagd Ente Hirsch
Kirschbaum Wolf Schlitten Kirchturm Schnee Bär Löwe Krokodil Walfisch Reise Ru{ß|ss}land
Türkei Soldat Husar Säbel Uniform Geschichte Baron Festung Belagerung Jagdhund Perücke
Schlo{ß|ss} Stiefel
"""

SAWYER = """
Zaun Tante Mississippi Flo{ß|ß} Dampfer Höhle Schatz Friedhof Kirche Schule Lehrer Katze
Pfeife Insel Piraten Kerze Fledermaus Abenteuer Freundschaft Streich Tünche Pinsel Flu{ß|ss}
Schlu{ß|ss} Angelrute Murmel Verlobung Schwur Gerichtssaal Beerdigung Goldschatz
Holzflo{ß|ß} Dorfstraße Sonntagsschule Versteck
"""

TWIST = """
Waisenhaus Waisenkind Suppe Schüssel Hunger London Taschendieb Bande Gauner Taschentuch
Brieftasche Polizist Richter Großvater Erbe Straßenjunge Kamin Dachboden Gefängnis
Verbrecher Sargmacher Kutsche Kerze Nebel Gasse Lehrjunge Armenhaus Schlupfwinkel Verfolgung
Diebesgut Herberge Rettung Pflegevater Fußmarsch
"""

DIKTAT = [
    'Der Hund bellt laut.', 'Im Sommer gehen wir ins Freibad.', 'Meine Oma backt einen Kuchen.',
    'Ich wei{ß|ß}, da{ß|ss} du gern malst.', 'Am Flu{ß|ss} spielen die Kinder.',
    'Wir fahren mit dem Bus zur Schule.', 'Der Igel schläft im Winter.',
    'Vater mu{ß|ss} heute lange arbeiten.', 'Die Katze fängt eine Maus.',
    'Im Herbst fallen die Blätter.', 'Lisa i{ß|ss}t gern Nudeln mit Soße.',
    'Das Schlo{ß|ss} steht auf dem Berg.', 'Tim hat einen roten Drachen.',
    'Wir feiern heute Geburtstag.', 'Der Schnee ist wei{ß|ß} und kalt.',
    'Mein Bruder spielt Fu{ß|ß}ball.', 'Die Vögel bauen ein Nest.',
    'Ich freue mich auf die Ferien.', 'Im Wald wohnt ein Fuchs.', 'Am Abend lese ich ein Buch.',
    'Das Wasser im See ist kühl.', 'Ein bi{ß|ss}chen Regen schadet nicht.',
    'Mutter kauft Brot beim Bäcker.', 'Die Kinder lachen über den Clown.',
    'La{ß|ss} uns morgen zusammen spielen!', 'Der Zug fährt pünktlich ab.',
    'Vergi{ß|ss} deine Mütze nicht!', 'Im Garten blühen bunte Blumen.',
]
