<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>Sternwirbel</name>
    <message id="LanguageName">
        <source>Deutsch</source>
        <extracomment>The language's own name, as the page's language switch shows it.</extracomment>
    </message>
    <message id="DecimalSeparator">
        <source>,</source>
        <extracomment>The mark between a number's whole part and its decimals, as in 1,3 turns.</extracomment>
    </message>
    <message id="WindowTitle">
        <source>Rotationsdynamik von Sternwirbeln</source>
        <extracomment>The window's and the page's title.</extracomment>
    </message>
    <message id="Rotation">
        <source>ROTATION</source>
        <extracomment>The heading over the three buttons that start a motion; drawn underlined, with a space on each side.</extracomment>
    </message>
    <message id="WithDarkMatter">
        <source>mit Dunkler Materie</source>
        <extracomment>Button, and a curve's label in the info page's diagram: stars move under a flat rotation curve.</extracomment>
    </message>
    <message id="WithoutDarkMatter">
        <source>ohne Dunkler Materie</source>
        <extracomment>Button, and a curve's label in the info page's diagram: stars move under a falling (Kepler-like) rotation curve.</extracomment>
    </message>
    <message id="RigidDisc">
        <source>starre Scheibe</source>
        <extracomment>Button: the galaxy turns as one solid disc.</extracomment>
    </message>
    <message id="Inclination">
        <source>Inklination (Grad)</source>
        <extracomment>Label over the bar that tilts the disc against the line of sight, 0 to 80 degrees.</extracomment>
    </message>
    <message id="SpiralStructure">
        <source>Spiralstruktur der Galaxie</source>
        <extracomment>Label over the bar that sets how sharp the spiral arms are.</extracomment>
    </message>
    <message id="Diffuse">
        <source>diffus</source>
        <extracomment>The sharpness bar's left end; the label is 31 pixels wide.</extracomment>
    </message>
    <message id="Sharp">
        <source>scharf</source>
        <extracomment>The sharpness bar's right end; the label is 36 pixels wide.</extracomment>
    </message>
    <message id="StarCount">
        <source>Anzahl der Modellsterne</source>
        <extracomment>Label over the bar that sets how many stars the next galaxy has.</extracomment>
    </message>
    <message id="Generate">
        <source>Galaxie erzeugen</source>
        <extracomment>Button that builds a new galaxy.</extracomment>
    </message>
    <message id="SimulationSpeed">
        <source>Simulationsgeschwindigkeit</source>
        <extracomment>Label over the bar that sets the motion's step per frame.</extracomment>
    </message>
    <message id="Resume">
        <source>Weiter</source>
        <extracomment>Button that resumes a paused motion.</extracomment>
    </message>
    <message id="Pause">
        <source>Pause</source>
        <extracomment>Button that holds the motion.</extracomment>
    </message>
    <message id="Info">
        <source>Info</source>
        <extracomment>Button that shows the info page.</extracomment>
    </message>
    <message id="End">
        <source>Ende</source>
        <extracomment>Button that ends the program.</extracomment>
    </message>
    <message id="BackToSimulation">
        <source>zur Simulation</source>
        <extracomment>Button on the info page that returns to the galaxy.</extracomment>
    </message>
    <message id="StyleNotFound">
        <source>Stil '%1' nicht gefunden.</source>
        <extracomment>Error at start-up: %1 is the visual style's name.</extracomment>
    </message>
    <message id="RangeError">
        <source>Fehler bei Bereichsprüfung</source>
        <extracomment>Error box: an index was out of its range.</extracomment>
    </message>
    <message id="IntegerOverflow">
        <source>Integer-Überlauf</source>
        <extracomment>Error box: a whole-number calculation overflowed.</extracomment>
    </message>
    <message id="ErrorOk">
        <source>OK</source>
        <extracomment>The page's error box: the button that closes it.</extracomment>
    </message>
    <message id="NoGalaxyYet">
        <source>Noch keine Galaxie erzeugt</source>
        <extracomment>What the drawing area shows, for screen readers: before the first galaxy.</extracomment>
    </message>
    <message id="GalaxyStill">
        <source>Galaxie mit %1 Sternen, Inklination %2 Grad, steht still</source>
        <extracomment>What the drawing area shows, for screen readers: %1 stars, %2 degrees.</extracomment>
    </message>
    <message id="GalaxyRunning">
        <source>Galaxie mit %1 Sternen, Inklination %2 Grad, %3, läuft</source>
        <extracomment>As GalaxyStill, while a motion runs: %3 is the motion's button caption.</extracomment>
    </message>
    <message id="GalaxyPaused">
        <source>Galaxie mit %1 Sternen, Inklination %2 Grad, %3, angehalten</source>
        <extracomment>As GalaxyRunning, while the motion is paused.</extracomment>
    </message>
    <message id="CoveredByInfoPage">
        <source>%1 (von der Infoseite verdeckt)</source>
        <extracomment>%1 is one of the texts above, while the info page lies over the drawing area.</extracomment>
    </message>
    <message id="AboutStars">
        <source>etwa %1 Sterne</source>
        <extracomment>The star-count bar's value for screen readers: %1 is the expected count.</extracomment>
    </message>
    <message id="DiffuseEnd">
        <source>%1, diffus</source>
        <extracomment>The sharpness bar's value at its left end, for screen readers.</extracomment>
    </message>
    <message id="SharpEnd">
        <source>%1, scharf</source>
        <extracomment>The sharpness bar's value at its right end, for screen readers.</extracomment>
    </message>
    <message id="AidsSwitch">
        <source>Lehrhilfen</source>
        <extracomment>Switch that opens the teaching aids' panel (Alt+L in every language).</extracomment>
    </message>
    <message id="Spoke">
        <source>Speiche (Grad)</source>
        <extracomment>Label of the box for the direction of the marked row of stars.</extracomment>
    </message>
    <message id="SpokeHint">
        <source>oder in die Galaxie klicken</source>
        <extracomment>Hint beside the spoke's box.</extracomment>
    </message>
    <message id="ClearSpoke">
        <source>Speiche löschen</source>
        <extracomment>Button.</extracomment>
    </message>
    <message id="Step">
        <source>Schritt</source>
        <extracomment>Button: one frame forward while paused.</extracomment>
    </message>
    <message id="GroupMotion">
        <source>Bewegung</source>
        <extracomment>Heading of the aids' group with the spoke, the clock and the step.</extracomment>
    </message>
    <message id="GroupObserving">
        <source>Beobachten</source>
        <extracomment>Heading of the aids' group with the Doppler colours and the slit.</extracomment>
    </message>
    <message id="GroupComparing">
        <source>Vergleichen</source>
        <extracomment>Heading of the aids' group with the rotation curve, the measured data and the probe.</extracomment>
    </message>
    <message id="GroupOutput">
        <source>Ausgabe</source>
        <extracomment>Heading of the aids' group with the projector colours, the picture and the link.</extracomment>
    </message>
    <message id="Doppler">
        <source>Dopplerfarben</source>
        <extracomment>Switch: each star in the colour of its speed along the line of sight, blue towards the viewer, red away.</extracomment>
    </message>
    <message id="DopplerLegend">
        <source>Geschwindigkeit entlang der Sichtlinie: blau auf uns zu, rot von uns weg</source>
        <extracomment>Under the Doppler colours' scale.</extracomment>
    </message>
    <message id="Slit">
        <source>Spalt</source>
        <extracomment>Switch: a horizontal slit through the centre, as a long-slit spectrograph takes, and its position-velocity diagram.</extracomment>
    </message>
    <message id="SlitWidth">
        <source>Spaltbreite</source>
        <extracomment>Label of the slit's width in pixels.</extracomment>
    </message>
    <message id="Deproject">
        <source>durch sin i teilen</source>
        <extracomment>Switch: the slit's speeds divided by the sine of the inclination i, which gives the rotation speed.</extracomment>
    </message>
    <message id="DataSet">
        <source>Messdaten</source>
        <extracomment>Label of the choice of a measured rotation curve beside the model's.</extracomment>
    </message>
    <message id="DataNone">
        <source>keine</source>
        <extracomment>No measured data beside the model's curve.</extracomment>
    </message>
    <message id="DataMilkyWay">
        <source>Milchstraße</source>
        <extracomment>The measured rotation curve of the Milky Way.</extracomment>
    </message>
    <message id="DataNgc3198">
        <source>NGC 3198</source>
        <extracomment>The measured rotation curve of the galaxy NGC 3198; the same in every language.</extracomment>
    </message>
    <message id="ProbeHint">
        <source>Klicken Sie in die Kurve oder verwenden Sie die Pfeiltasten, um einen Abstand zu messen.</source>
        <extracomment>Shown where the probe's readout goes while no distance is chosen.</extracomment>
    </message>
    <message id="SlitTitleMeasured">
        <source>Spalt: Geschwindigkeit entlang der Sichtlinie über dem Ort</source>
        <extracomment>Title of the slit's position-velocity diagram.</extracomment>
    </message>
    <message id="SlitTitleDeprojected">
        <source>Spalt: Rotationsgeschwindigkeit (durch sin i geteilt) über dem Abstand</source>
        <extracomment>Title of the slit's diagram when its speeds are divided by sin(inclination); the law's curve is drawn beside the points.</extracomment>
    </message>
    <message id="SlitFaceOn">
        <source>Von vorn gesehen (Inklination 0°) bewegt sich kein Stern entlang der Sichtlinie: So lässt sich keine Rotation messen. Neigen Sie die Scheibe.</source>
        <extracomment>Title of the slit's diagram at inclination 0.</extracomment>
    </message>
    <message id="Projector">
        <source>Projektorfarben</source>
        <extracomment>Switch: dark stars on a light ground.</extracomment>
    </message>
    <message id="SavePicture">
        <source>Bild speichern</source>
        <extracomment>Button, and the title of the file dialog it opens.</extracomment>
    </message>
    <message id="CopyLink">
        <source>Link kopieren</source>
        <extracomment>Button: copies a link (or command line) that opens the current settings.</extracomment>
    </message>
    <message id="Worksheets">
        <source>Arbeitsblätter</source>
        <extracomment>Link in the aids panel to the worksheets that come with the page (lessons/index.html).</extracomment>
    </message>
    <message id="GroupMystery">
        <source>Rätselgalaxie</source>
        <extracomment>Heading of the aids panel's group with the mystery galaxy: a galaxy under a law the pupils are not told.</extracomment>
    </message>
    <message id="MysteryStart">
        <source>Rätsel starten</source>
        <extracomment>Button: generates a galaxy and starts it under a law drawn at random, without telling which.</extracomment>
    </message>
    <message id="MysteryIdle">
        <source>Ein unbekanntes Gesetz: messen, dann raten.</source>
        <extracomment>Shown in the mystery group while no mystery runs.</extracomment>
    </message>
    <message id="MysteryAsk">
        <source>Rätsel %1: Welches Gesetz? Messen Sie, dann wählen Sie.</source>
        <extracomment>%1 is the mystery's code, which gives the whole class the same mystery (raetsel=%1).</extracomment>
    </message>
    <message id="MysteryRight">
        <source>Rätsel %1: „%2“ ist richtig!</source>
        <extracomment>%1 the code, %2 the caption of the law the pupils chose.</extracomment>
    </message>
    <message id="MysteryWrong">
        <source>Rätsel %1: „%2“ ist es nicht.</source>
        <extracomment>%1 the code, %2 the caption of the law the pupils chose.</extracomment>
    </message>
    <message id="MysterySolved">
        <source>Rätsel %1: Es war „%2“.</source>
        <extracomment>After “Auflösen”: %1 the code, %2 the caption of the mystery's law.</extracomment>
    </message>
    <message id="Solve">
        <source>Auflösen</source>
        <extracomment>Button: tells the mystery's law and shows its curve.</extracomment>
    </message>
    <message id="MysteryGalaxy">
        <source>Rätselgalaxie</source>
        <extracomment>Names the motion in the drawing area's description for screen readers while the law is a mystery, in place of the law's caption.</extracomment>
    </message>
    <message id="CurveMystery">
        <source>Rotationskurve: ein Rätsel</source>
        <extracomment>The live diagram's title while the law is a mystery; the diagram shows no curve then.</extracomment>
    </message>
    <message id="MysteryClock">
        <source>Uhr verborgen bis „Auflösen“</source>
        <extracomment>In place of the clock while the law is a mystery: the turns would tell it.</extracomment>
    </message>
    <message id="RangeMystery">
        <source>1 bis 12 Buchstaben oder Ziffern</source>
        <extracomment>The range of raetsel, a mystery galaxy's code.</extracomment>
    </message>
    <message id="PictureFileName">
        <source>sternwirbel.png</source>
        <extracomment>The saved picture's suggested file name.</extracomment>
    </message>
    <message id="PictureFilter">
        <source>PNG-Bilder (*.png)</source>
        <extracomment>The file dialog's file type.</extracomment>
    </message>
    <message id="PictureNotSaved">
        <source>Das Bild konnte nicht als „%1“ gespeichert werden.</source>
        <extracomment>%1 is the file's path.</extracomment>
    </message>
    <message id="Clock">
        <source>außen %1 Umläufe · innen %2 Umläufe</source>
        <extracomment>Turns of the outermost (%1) and innermost (%2) marked star since the motion began.</extracomment>
    </message>
    <message id="CurveWithDarkMatter">
        <source>Rotationskurve mit Dunkler Materie</source>
        <extracomment>The live diagram's title.</extracomment>
    </message>
    <message id="CurveWithoutDarkMatter">
        <source>Rotationskurve ohne Dunkle Materie</source>
        <extracomment>The live diagram's title.</extracomment>
    </message>
    <message id="CurveRigid">
        <source>Rotationskurve der starren Scheibe</source>
        <extracomment>The live diagram's title.</extracomment>
    </message>
    <message id="DistanceFromCentre">
        <source>Abstand vom Zentrum</source>
        <extracomment>The horizontal axis of the live diagram and of the info page's diagram.</extracomment>
    </message>
    <message id="LessonIgnored">
        <source>Die vorbereiteten Einstellungen wurden nicht übernommen; das Programm startet mit seinen Grundeinstellungen.</source>
        <extracomment>First line of the message about a link or command line that cannot be used.</extracomment>
    </message>
    <message id="UnknownParameter">
        <source>Unbekannter Parameter „%1“. Erlaubt sind %2.</source>
        <extracomment>%2 lists every parameter's name, which is the same in every language.</extracomment>
    </message>
    <message id="BadValue">
        <source>Ungültiger Wert „%2“ für „%1“ (zulässig: %3).</source>
        <extracomment>%1 parameter, %2 the value given, %3 one of the ranges below.</extracomment>
    </message>
    <message id="RepeatedParameter">
        <source>Der Parameter „%1“ ist mehrfach angegeben.</source>
    </message>
    <message id="MissingValue">
        <source>Dem Parameter „%1“ fehlt ein Wert.</source>
    </message>
    <message id="NotAnOption">
        <source>„%1“ ist keine Option; erwartet wird z. B. --sterne 11000.</source>
    </message>
    <message id="RangeStars">
        <source>4000 bis 11000 in Schritten von 1000</source>
    </message>
    <message id="RangeSharpness">
        <source>20 bis 30</source>
    </message>
    <message id="RangeInclination">
        <source>0 bis 80</source>
    </message>
    <message id="RangeSpeed">
        <source>0 bis 200</source>
    </message>
    <message id="RangeSwitch">
        <source>0 oder 1</source>
    </message>
    <message id="RangeSpoke">
        <source>0 bis 359</source>
    </message>
    <message id="RangeStart">
        <source>dm, ohne, starr oder raetsel</source>
        <extracomment>The values' names are the same in every language.</extracomment>
    </message>
    <message id="RangeData">
        <source>keine, milchstrasse oder ngc3198</source>
        <extracomment>The values' names are the same in every language.</extracomment>
    </message>
    <message id="RangeLanguage">
        <source>eine der Sprachen %1</source>
        <extracomment>%1 lists the languages' codes, as “de, en”.</extracomment>
    </message>
    <message id="InfoHeading">
        <source>Die Rotation der Spiralgalaxien</source>
        <extracomment>The info page's heading.</extracomment>
    </message>
    <message id="InfoLeftColumn">
        <source>&lt;p&gt;Eine Spiralgalaxie dreht sich &lt;b&gt;nicht wie eine starre Scheibe&lt;/b&gt;. Täte sie das, so müssten ihre Sterne und ihr Gas umso schneller laufen, je weiter sie vom Zentrum entfernt sind. Gemessen wird etwas anderes: In den äußeren Bereichen bleibt die Bahngeschwindigkeit nahezu gleich &amp;ndash; die &lt;b&gt;Rotationskurven sind flach&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Dann aber laufen die inneren Sterne in viel kürzerer Zeit um als die äußeren. Wie kann eine Spirale so &lt;b&gt;Milliarden Jahre&lt;/b&gt; bestehen, ohne sich aufzuwickeln?&lt;/p&gt;&lt;p&gt;Die &lt;b&gt;Dichtewellentheorie&lt;/b&gt; antwortet: Die Materie bleibt nicht in den Armen, sie strömt durch sie hindurch. Die Arme sind &lt;b&gt;Muster&lt;/b&gt; &amp;ndash; quasistehende Dichtewellen im Gas der Scheibe, die an besonderen Resonanzen entstehen.&lt;/p&gt;</source>
        <extracomment>HTML: paragraphs (&lt;p&gt;) with bold words (&lt;b&gt;) and named character references (&amp;ndash;). The info page's left column, 485 x 270 pixels at 14 pixels.</extracomment>
    </message>
    <message id="InfoModelColumn">
        <source>&lt;p&gt;&lt;b&gt;Das einfache Modell:&lt;/b&gt; Sterne und Gas laufen auf &lt;b&gt;elliptischen Bahnen&lt;/b&gt; um das Zentrum. Jede Ellipse ist gegen die nächstinnere um einen festen Winkel gedreht.&lt;/p&gt;&lt;p&gt;Wo sich benachbarte Ellipsen drängen, ist die Dichte hoch: Dort erscheinen die &lt;b&gt;Spiralarme&lt;/b&gt;.&lt;/p&gt;</source>
        <extracomment>HTML as InfoLeftColumn; beside the ellipse sketch, 199 x 260 pixels.</extracomment>
    </message>
    <message id="InfoRightColumn">
        <source>&lt;p&gt;Das Programm füllt die Ellipsen von innen nach außen mit Sternen; nach außen werden sie &lt;b&gt;exponentiell seltener&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Für die Bahngeschwindigkeiten auf den Ellipsen gibt es zwei Modelle: eines, das die &lt;b&gt;Dunkle Materie&lt;/b&gt; berücksichtigt und zu den Beobachtungen passt, und eines ohne sie, mit nach außen abfallender, &lt;b&gt;Kepler-artiger&lt;/b&gt; Rotation. Zum Vergleich dreht sich die Galaxie auf Wunsch auch wie eine &lt;b&gt;starre Scheibe&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Beobachten Sie, ob die Arme erhalten bleiben oder sich aufwickeln!&lt;/p&gt;</source>
        <extracomment>HTML as InfoLeftColumn; the right column, 485 x 230 pixels.</extracomment>
    </message>
    <message id="InfoSpeedAxis">
        <source>Rotationsgeschwindigkeit</source>
        <extracomment>The info page's diagram: the vertical axis.</extracomment>
    </message>
    <message id="EllipseSketchTitle">
        <source>Skizze: ineinanderliegende Ellipsen</source>
        <extracomment>The ellipse sketch's title, for screen readers.</extracomment>
    </message>
    <message id="EllipseSketchDescription">
        <source>Jede dritte der hundert Ellipsen des Modells, jede gegen die nächstinnere um einen festen Winkel gedreht. Wo sich benachbarte Ellipsen drängen, zeichnen sich zwei Spiralarme ab.</source>
        <extracomment>The ellipse sketch's description, for screen readers.</extracomment>
    </message>
    <message id="CurvesTitle">
        <source>Diagramm: die beiden Rotationskurven</source>
        <extracomment>The diagram's title, for screen readers.</extracomment>
    </message>
    <message id="CurvesDescription">
        <source>Bahngeschwindigkeit über dem Abstand vom Zentrum. Innen verlaufen beide Kurven fast gleich und steigen steil an. Mit Dunkler Materie (schwarz) bleibt die Kurve danach flach. Ohne Dunkle Materie (braun) erreicht sie bei etwa einem Fünftel des Radius ihr Maximum und fällt bis zum Rand auf etwa ein Drittel davon ab.</source>
        <extracomment>The diagram's description, for screen readers.</extracomment>
    </message>
    <message id="LanguageSwitch">
        <source>Sprache</source>
        <extracomment>The page's language switch, for screen readers.</extracomment>
    </message>
    <message id="FullScreen">
        <source>Vollbild</source>
        <extracomment>The page's fullscreen button, beside the language switch.</extracomment>
    </message>
    <message id="FullScreenHint">
        <source>Die Seite im Vollbild zeigen oder den Vollbildmodus verlassen (auch mit Esc)</source>
        <extracomment>The page's fullscreen button: its tooltip.</extracomment>
    </message>
    <message id="Ended">
        <source>Das Programm „Rotationsdynamik von Sternwirbeln“ ist beendet.</source>
        <extracomment>The page after Quit: a page cannot close its tab.</extracomment>
    </message>
    <message id="Restart">
        <source>Neu starten</source>
        <extracomment>The page after Quit: the button that starts the program again.</extracomment>
    </message>
    <message id="NeedsJavaScript">
        <source>Das Programm „Rotationsdynamik von Sternwirbeln“ braucht JavaScript.</source>
        <extracomment>The page without JavaScript.</extracomment>
    </message>
    <message id="NeedsJavaScriptHelp">
        <source>Bitte schalten Sie JavaScript in den Einstellungen des Browsers ein, oder öffnen Sie die Seite in einem aktuellen Browser (Chrome, Edge, Firefox oder Safari).</source>
    </message>
    <message id="NeedsWebAssembly">
        <source>Dieser Browser kann das Programm „Rotationsdynamik von Sternwirbeln“ nicht ausführen: Es braucht WebAssembly.</source>
        <extracomment>The page in a browser without WebAssembly.</extracomment>
    </message>
    <message id="NeedsWebAssemblyHelp">
        <source>Bitte öffnen Sie die Seite in einem aktuellen Browser (Chrome, Edge, Firefox oder Safari). Ist WebAssembly dort abgeschaltet, schalten Sie es bitte ein.</source>
    </message>
    <message id="LoadFailed">
        <source>Das Programm „Rotationsdynamik von Sternwirbeln“ konnte nicht geladen werden.</source>
        <extracomment>The page when the program's script is missing or damaged.</extracomment>
    </message>
    <message id="LoadFailedHelp">
        <source>Bitte laden Sie die Seite neu. Hilft das nicht, ist die Kopie des Programms vermutlich unvollständig: Laden Sie es bitte erneut herunter, oder öffnen Sie es in einem aktuellen Browser (Chrome, Edge, Firefox oder Safari).</source>
    </message>
    <message id="KeyGuideButton">
        <source>Tasten (F1)</source>
        <extracomment>Button of the aids panel: opens the list of keys.</extracomment>
    </message>
    <message id="KeyGuideTitle">
        <source>Tasten</source>
        <extracomment>The key guide's title.</extracomment>
    </message>
    <message id="KeyGuideKeyColumn">
        <source>Taste</source>
        <extracomment>The key guide's column of keys.</extracomment>
    </message>
    <message id="KeyGuideActionColumn">
        <source>Wirkung</source>
        <extracomment>The key guide's column of actions.</extracomment>
    </message>
    <message id="KeyGuideClose">
        <source>Schließen</source>
        <extracomment>Button: closes the key guide.</extracomment>
    </message>
    <message id="GuideTabKeys">
        <source>Tab, Umschalt+Tab</source>
        <extracomment>Key guide: keys, as the keyboard labels them.</extracomment>
    </message>
    <message id="GuideTab">
        <source>zum nächsten, zum vorigen Bedienelement</source>
        <extracomment>Key guide: what the keys do.</extracomment>
    </message>
    <message id="GuideEnterKeys">
        <source>Eingabe, Leertaste</source>
        <extracomment>Key guide: keys.</extracomment>
    </message>
    <message id="GuideEnter">
        <source>drückt die Schaltfläche mit dem Fokus; schaltet einen Schalter um</source>
        <extracomment>Key guide: what the keys do.</extracomment>
    </message>
    <message id="GuideLeftRightKeys">
        <source>Pfeil links, Pfeil rechts</source>
        <extracomment>Key guide: keys.</extracomment>
    </message>
    <message id="GuideLeftRight">
        <source>Regler einen Schritt nach links, nach rechts; im Diagramm v(r) die Sonde nach innen, nach außen</source>
        <extracomment>Key guide: what the keys do.</extracomment>
    </message>
    <message id="GuideUpDownKeys">
        <source>Pfeil hoch, Pfeil runter</source>
        <extracomment>Key guide: keys.</extracomment>
    </message>
    <message id="GuideUpDown">
        <source>Regler einen Schritt nach links, nach rechts; im Diagramm v(r) die Sonde nach außen, nach innen</source>
        <extracomment>Key guide: what the keys do.</extracomment>
    </message>
    <message id="GuidePageKeys">
        <source>Bild auf, Bild ab</source>
        <extracomment>Key guide: keys.</extracomment>
    </message>
    <message id="GuidePage">
        <source>Regler eine Seite nach links, nach rechts; die Sonde einen Teilstrich nach außen, nach innen</source>
        <extracomment>Key guide: what the keys do.</extracomment>
    </message>
    <message id="GuideEndKeys">
        <source>Pos1, Ende</source>
        <extracomment>Key guide: keys.</extracomment>
    </message>
    <message id="GuideEnds">
        <source>Regler an sein linkes, sein rechtes Ende; die Sonde an ein Ende der r-Achse</source>
        <extracomment>Key guide: what the keys do.</extracomment>
    </message>
    <message id="GuideAidsKeys">
        <source>Alt+L</source>
        <extracomment>Key guide: keys; the same in every language.</extracomment>
    </message>
    <message id="GuideAids">
        <source>Lehrhilfen zeigen oder verbergen</source>
        <extracomment>Key guide: what the key does.</extracomment>
    </message>
    <message id="GuideHelpKeys">
        <source>F1</source>
        <extracomment>Key guide: key.</extracomment>
    </message>
    <message id="GuideHelp">
        <source>diese Liste der Tasten</source>
        <extracomment>Key guide: what the key does.</extracomment>
    </message>
    <message id="GuideEscapeKeys">
        <source>Esc</source>
        <extracomment>Key guide: key.</extracomment>
    </message>
    <message id="GuideEscape">
        <source>schließt diese Liste</source>
        <extracomment>Key guide: what the key does.</extracomment>
    </message>
    <message id="ProbeRadius">
        <source>Abstand vom Zentrum r = %1 kpc</source>
        <extracomment>The probe's radius in kpc, with one decimal.</extracomment>
    </message>
    <message id="ProbeSpeedOfModel">
        <source>Bahngeschwindigkeit v = %1 km/s (Modell)</source>
        <extracomment>The orbital speed at the probe's radius, from the model's law.</extracomment>
    </message>
    <message id="ProbeSpeedMeasured">
        <source>Bahngeschwindigkeit v = %1 km/s (gemessen)</source>
        <extracomment>The orbital speed at the probe's radius, from the chosen measurements, interpolated between their points.</extracomment>
    </message>
    <message id="ProbeOutsideData">
        <source>Außerhalb der Messdaten (%1 bis %2 kpc): v aus dem Modell</source>
        <extracomment>The probe lies outside the radii the chosen measurements cover (from %1 to %2 kpc); its speed is the model's.</extracomment>
    </message>
    <message id="ProbeOutsideDataAndModel">
        <source>Hier gibt es weder Messdaten (%1 bis %2 kpc) noch Modell (bis %3 kpc).</source>
        <extracomment>The probe lies beyond both the measurements (from %1 to %2 kpc) and the model's disc (up to %3 kpc).</extracomment>
    </message>
    <message id="ProbeOutsideModel">
        <source>Das Modell reicht nur bis %1 kpc.</source>
        <extracomment>The probe lies beyond the model's disc, which ends at %1 kpc.</extracomment>
    </message>
    <message id="ProbeOrbit">
        <source>Ein Umlauf dauert %1.</source>
        <extracomment>The time for one orbit at the probe's radius; %1 is a time such as "218 Millionen Jahre".</extracomment>
    </message>
    <message id="MillionsOfYears">
        <source>%1 Millionen Jahre</source>
        <extracomment>A time in millions of years, as in the clock and the probe's orbit; %1 has a decimal below 100.</extracomment>
    </message>
    <message id="ProbeMass">
        <source>Masse innerhalb von r: %1</source>
        <extracomment>The mass inside the probe's radius, v²r/G; %1 is a mass such as "99 Milliarden Sonnenmassen".</extracomment>
    </message>
    <message id="SolarMassesBillions">
        <source>%1 Milliarden Sonnenmassen</source>
        <extracomment>A mass in billions (10⁹) of solar masses, with two significant figures.</extracomment>
    </message>
    <message id="SolarMassesMillions">
        <source>%1 Millionen Sonnenmassen</source>
        <extracomment>A mass in millions (10⁶) of solar masses, with two significant figures.</extracomment>
    </message>
    <message id="SolarMasses">
        <source>%1 Sonnenmassen</source>
        <extracomment>A mass below a million solar masses, with two significant figures.</extracomment>
    </message>
    <message id="ProbeVisibleShare">
        <source>Davon erklärt die sichtbare Materie (Gas und Sterne) %1 %.</source>
        <extracomment>The share in percent of the mass inside the probe's radius that the visible matter accounts for.</extracomment>
    </message>
    <message id="ProbeFasterThanKepler">
        <source>Hier fällt die Kurve des Modells steiler ab als nach Kepler: Die Masse innerhalb von r müsste nach außen abnehmen. Das gibt es in keiner Galaxie.</source>
        <extracomment>The probe's radius lies where the law without dark matter falls clearly faster than Kepler's v ~ r^-1/2 (a log-log slope below -0.6, steeper than a bare disc of stars; beyond ellipse 44.7, 6.7 kpc): the estimate v²r/G then shrinks outward, which no real galaxy can do.</extracomment>
    </message>
    <message id="ProbeVisibleExceeds">
        <source>Die sichtbare Materie allein ergäbe hier mehr Masse, als gemessen wird: So nah am Zentrum ist die Messung unsicher (siehe die Fehlerbalken).</source>
        <extracomment>NGC 3198 within about 1.3 kpc, where the visible matter's speed exceeds the measured one, whose error bars are wide there.</extracomment>
    </message>
    <message id="DataSourceMilkyWay">
        <source>Eilers et al. 2019, ApJ 871, 120</source>
        <extracomment>The paper of the Milky Way's measured rotation curve, shown beneath the diagram.</extracomment>
    </message>
    <message id="DataSourceNgc3198">
        <source>Lelli, McGaugh &amp; Schombert 2016, AJ 152, 157 (SPARC)</source>
        <extracomment>The paper of NGC 3198's measured rotation curve and visible matter, shown beneath the diagram.</extracomment>
    </message>
    <message id="KeyLaw">
        <source>Modell</source>
        <extracomment>The diagram's key: the model's rotation curve under the running law.</extracomment>
    </message>
    <message id="KeyKepler">
        <source>Kepler ab dem Maximum</source>
        <extracomment>The diagram's key: the dashed curve v ~ r^-1/2 from the peak of the law without dark matter, as a central mass would give.</extracomment>
    </message>
    <message id="KeyMeasured">
        <source>gemessen</source>
        <extracomment>The diagram's key: the chosen galaxy's measured speeds with their error bars.</extracomment>
    </message>
    <message id="KeyVisibleMatter">
        <source>sichtbare Materie</source>
        <extracomment>The diagram's key: the speed NGC 3198's gas and stars alone would give.</extracomment>
    </message>
    <message id="KeyMarks">
        <source>markierte Sterne</source>
        <extracomment>The diagram's key: the spoke's marked stars on the model's curve.</extracomment>
    </message>
    <message id="KeyProbe">
        <source>Messpunkt</source>
        <extracomment>The diagram's key: the probe's radius and the speed it reads.</extracomment>
    </message>
    <message id="GroupLesson">
        <source>Lektion</source>
        <extracomment>Heading of the aids panel's group that opens a worksheet step by its code, shows the lesson's QR code, copies its link and opens the worksheets.</extracomment>
    </message>
    <message id="LessonCodeLabel">
        <source>Lektion öffnen</source>
        <extracomment>Label of the box where a pupil types a worksheet step's code, as A1-2.</extracomment>
    </message>
    <message id="LessonCodeExample">
        <source>z. B. A1-2</source>
        <extracomment>Shown in the empty lesson code box: worksheet 1, step 2.</extracomment>
    </message>
    <message id="OpenLessonCode">
        <source>Öffnen</source>
        <extracomment>Button beside the lesson code box: opens the step of the code typed.</extracomment>
    </message>
    <message id="UnknownLessonCode">
        <source>Den Lektionscode „%1“ gibt es nicht. Ein Code steht auf dem Arbeitsblatt, z. B. A1-2 für Arbeitsblatt 1, Schritt 2.</source>
        <extracomment>%1 is the code as the pupil typed it.</extracomment>
    </message>
    <message id="RangeLessonCode">
        <source>ein Code der Arbeitsblätter wie A1-2</source>
        <extracomment>The range of lektion, a worksheet step's code.</extracomment>
    </message>
    <message id="RangeSiteAddress">
        <source>eine Webadresse, die mit http:// oder https:// beginnt</source>
        <extracomment>The range of the desktop's option --adresse, the site's address that QR codes link to.</extracomment>
    </message>
    <message id="LinkCopied">
        <source>Link kopiert</source>
        <extracomment>The caption of “Link kopieren” for a few seconds after it has copied.</extracomment>
    </message>
    <message id="QrCodeButton">
        <source>QR-Code</source>
        <extracomment>Button: shows the current lesson's link large as a QR code, for pupils to open it on their own devices.</extracomment>
    </message>
    <message id="QrCodeTitle">
        <source>Diese Lektion auf dem eigenen Gerät öffnen</source>
        <extracomment>Heading of the window with the lesson's QR code.</extracomment>
    </message>
    <message id="LessonCodeCaption">
        <source>Lektionscode</source>
        <extracomment>Above the lesson's worksheet code, shown large beside or in place of the QR code.</extracomment>
    </message>
    <message id="QrNeedsWebAddress">
        <source>Ein QR-Code braucht eine Webadresse, diese Seite ist aber als Datei geöffnet. Öffnen Sie die Lektion mit dem Code oder mit diesem Link:</source>
        <extracomment>The page opened from the file system (file://): no QR code, the code and the link instead.</extracomment>
    </message>
    <message id="QrNeedsSiteAddress">
        <source>Ein QR-Code braucht die Webadresse der Seite: Starten Sie das Programm mit --adresse https://…/. Öffnen Sie die Lektion mit dem Code oder mit diesen Einstellungen:</source>
        <extracomment>The desktop started without --adresse: no QR code, the code and the link's settings instead.</extracomment>
    </message>
    <message id="CloseQrCode">
        <source>Schließen</source>
        <extracomment>Button that closes the window with the lesson's QR code.</extracomment>
    </message>
    <message id="WorksheetsNotFound">
        <source>Die Arbeitsblätter wurden nicht gefunden. Gesucht: %1</source>
        <extracomment>%1 the files looked for.</extracomment>
    </message>
    <message id="WorksheetsNotOpened">
        <source>Der Browser konnte die Arbeitsblätter nicht öffnen: %1</source>
        <extracomment>%1 the worksheets' file.</extracomment>
    </message>
    <message id="SheetHowToAddress">
        <source>Jeder Schritt hat einen Code. Scannen Sie den QR-Code, oder öffnen Sie %1 und geben Sie den Code unter „Lektion öffnen“ ein.</source>
        <extracomment>A worksheet's line above its steps when it knows the site's address (%1, as "schule.example/sternwirbel"): how a pupil opens a step.</extracomment>
    </message>
    <message id="SheetHowToCodes">
        <source>Jeder Schritt hat einen Code. Geben Sie ihn im Programm unter „Lektion öffnen“ ein.</source>
        <extracomment>A worksheet's line above its steps when it knows no web address (opened or printed as a file): how a pupil opens a step.</extracomment>
    </message>
    <message id="SheetNoQrFile">
        <source>Kein QR-Code: Dieses Blatt ist als Datei geöffnet, und ein QR-Code braucht eine Webadresse, die ein anderes Gerät erreicht.</source>
        <extracomment>On a worksheet opened from the file system (file://), why its steps show no QR code.</extracomment>
    </message>
    <message id="SheetNoQrEncoder">
        <source>Kein QR-Code: Das Programm, das ihn zeichnet, fehlt neben diesem Blatt.</source>
        <extracomment>On a worksheet served from a web address whose QR script (qrcode.js) did not load: why its steps show no QR code.</extracomment>
    </message>
    <message id="SheetCodeLabel">
        <source>Code</source>
        <extracomment>A worksheet step's label before its lesson code (as "A1-2"), for a screen reader and on paper.</extracomment>
    </message>
    <message id="SheetNoQrThisComputer">
        <source>Kein QR-Code: Die Adresse %1 erreicht nur dieser Rechner. Legen Sie die Seite auf einen Webserver, den die Geräte der Klasse erreichen.</source>
        <extracomment>On a worksheet served from this computer alone (localhost, 127.0.0.1; %1 the host, as "127.0.0.1:8600"): why its steps show no QR code.</extracomment>
    </message>
    <message id="MysteryOneAnswer">
        <source>Eine Antwort je Rätsel: Die Gesetze antworten auf dieses Rätsel nicht mehr.</source>
        <extracomment>Second line of the mystery group after the pupils' answer: the law buttons give no further verdict for this code.</extracomment>
    </message>
    <message id="MysterySolveLocked">
        <source>„Auflösen“ gibt nur ein Link mit loesung=1 frei.</source>
        <extracomment>Last line of the mystery group while "Auflösen" is locked: only a teacher's link or command line with the parameter loesung=1 (the same name in every language) allows it.</extracomment>
    </message>
    <message id="ProbeLocked">
        <source>Die Sonde ist gesperrt, solange das Rätsel läuft.</source>
        <extracomment>Shown where the probe's readout goes while a mystery's law is hidden: the probe would tell the law.</extracomment>
    </message>
    <message id="MoreEntries">
        <source>… und %1 weitere</source>
        <extracomment>Last line of a message whose list is cut short: how many entries are not shown. %1 is a number.</extracomment>
    </message>
    <message id="LawLineRunning">
        <source>Bewegung: „%1“</source>
        <extracomment>The aids panel's line while a law moves the stars; %1 is the law's button caption, or the mystery galaxy's name.</extracomment>
    </message>
    <message id="LawLinePaused">
        <source>Bewegung: „%1“, angehalten</source>
        <extracomment>The same line while that motion is paused.</extracomment>
    </message>
    <message id="LawLineStill">
        <source>Bewegung: keine</source>
        <extracomment>The same line while no law moves the stars.</extracomment>
    </message>
    <message id="PictureNameStill">
        <source>galaxie-%1grad.png</source>
        <extracomment>The saved picture's suggested file name for a galaxy that does not move; %1 is its inclination in degrees. Letters, digits and hyphens only.</extracomment>
    </message>
    <message id="PictureName">
        <source>galaxie-%1-%2grad-%3myr.png</source>
        <extracomment>The saved picture's suggested file name for a moving galaxy; %1 is the law as a link names it (dm, ohne, starr, raetsel), %2 the inclination in degrees, %3 the time since the start in millions of years. Letters, digits and hyphens only.</extracomment>
    </message>
    <message id="KeyScale">
        <source>Modell: Milchstraßen-Maßstab (%1 km/s bis %2 kpc)</source>
        <extracomment>The v(r) diagram's key: the model is scaled to the Milky Way, %1 km/s (the flat law's speed) out to its rim at %2 kpc; a galaxy such as NGC 3198 compares in shape, not in height.</extracomment>
    </message>
    <message id="KeyFasterThanKepler">
        <source>Kepler-artig bis %1 kpc, weiter außen steiler als Kepler</source>
        <extracomment>The v(r) diagram's key under the law without dark matter, which the info page calls Kepler-like: beyond %1 kpc its log-log slope lies below -0.6, steeper than even a bare disc of stars falls, where the probe says no galaxy does that.</extracomment>
    </message>
    <message id="DopplerTowards">
        <source>auf uns zu ←</source>
        <extracomment>Under the Doppler legend's axis, ending at 0 km/s: the blue side, stars moving towards the viewer.</extracomment>
    </message>
    <message id="DopplerAway">
        <source>→ von uns weg</source>
        <extracomment>Under the Doppler legend's axis, beginning at 0 km/s: the red side, stars moving away from the viewer.</extracomment>
    </message>
    <message id="DataSourceWithMassToLight">
        <source>%1; Sterne mit M/L = %2 bei 3,6 µm</source>
        <extracomment>Beneath the diagram with NGC 3198: %1 is the paper, %2 the mass-to-light ratio of its stellar disc at 3.6 µm that its visible matter's curve assumes.</extracomment>
    </message>
    <message id="GroupArms">
        <source>Spiralarme</source>
        <extracomment>The aids' group that chooses how the arms move.</extracomment>
    </message>
    <message id="ArmsChoice">
        <source>Arme:</source>
        <extracomment>Label of the list of the three ways for the arms to move.</extracomment>
    </message>
    <message id="ArmsFixed">
        <source>feste Ellipsen</source>
        <extracomment>The model's own arms: the ellipses never turn.</extracomment>
    </message>
    <message id="ArmsPrecessing">
        <source>Ellipsen präzedieren</source>
        <extracomment>Lindblad's kinematic wave: each ellipse turns at Omega - kappa/2 of its radius; only under the two rotation curves.</extracomment>
    </message>
    <message id="ArmsWave">
        <source>Dichtewelle</source>
        <extracomment>The driven density wave: a smooth disc answers a rotating two-armed spiral.</extracomment>
    </message>
    <message id="PatternSpeed">
        <source>Musterumlauf Ωp (km/s/kpc)</source>
        <extracomment>The density wave's pattern speed, which moves corotation.</extracomment>
    </message>
    <message id="ForceShare">
        <source>Stärke ε (%)</source>
        <extracomment>The spiral's radial force as a share of the galaxy's, in percent.</extracomment>
    </message>
    <message id="PitchAngle">
        <source>Steigung (Grad)</source>
        <extracomment>The spiral potential's pitch angle.</extracomment>
    </message>
    <message id="ArmsHint">
        <source>Präzession nur mit den beiden Rotationskurven; die Dichtewelle beginnt als glatte Scheibe.</source>
        <extracomment>Beneath the arms' controls.</extracomment>
    </message>
    <message id="Corotation">
        <source>Korotation bei %1 kpc</source>
        <extracomment>The radius where the stars turn with the pattern; %1 is a number with one decimal.</extracomment>
    </message>
    <message id="NoCorotation">
        <source>keine Korotation in der Scheibe</source>
        <extracomment>No radius of the disc turns with the pattern.</extracomment>
    </message>
    <message id="RangeArms">
        <source>fest, praezession oder dichtewelle</source>
        <extracomment>The values' names are the same in every language.</extracomment>
    </message>
    <message id="RangePattern">
        <source>5 bis 60</source>
    </message>
    <message id="RangeForce">
        <source>0 bis 20</source>
    </message>
    <message id="RangePitch">
        <source>5 bis 45</source>
    </message>
    <message id="ResonancesSwitch">
        <source>Resonanzen</source>
        <extracomment>Switch in the comparing group: the v(r) diagram turns into the textbook's resonance diagram, Ω, Ω ± κ/2 and the pattern speed Ωp over R.</extracomment>
    </message>
    <message id="ResonancesHint">
        <source>Statt v(r): Ω = v/R, Ω ± κ/2 und der Musterumlauf Ωp; Ringe bei der Korotation und den Lindblad-Resonanzen.</source>
        <extracomment>The resonance switch's tooltip and description for a screen reader.</extracomment>
    </message>
    <message id="ResonanceWithDarkMatter">
        <source>Resonanzen mit Dunkler Materie</source>
        <extracomment>The live diagram's title while it shows the resonance diagram.</extracomment>
    </message>
    <message id="ResonanceWithoutDarkMatter">
        <source>Resonanzen ohne Dunkle Materie</source>
        <extracomment>The live diagram's title while it shows the resonance diagram.</extracomment>
    </message>
    <message id="ResonanceRigid">
        <source>Resonanzen der starren Scheibe</source>
        <extracomment>The live diagram's title while it shows the resonance diagram.</extracomment>
    </message>
    <message id="ResonanceMystery">
        <source>Resonanzen: ein Rätsel</source>
        <extracomment>The resonance diagram's title while the law is a mystery; it shows the pattern speed's line alone then.</extracomment>
    </message>
    <message id="KeyOmega">
        <source>Ω Umlauf</source>
        <extracomment>The resonance diagram's key: the stars' angular speed Ω = v/R under the running law. Drawn in the diagrams' small font: Latin letters, German's umlauts, Ω and κ only.</extracomment>
    </message>
    <message id="KeyInnerBranch">
        <source>Ω − κ/2</source>
        <extracomment>The resonance diagram's key: Ω minus half the epicyclic frequency κ, whose crossing with Ωp is the inner Lindblad resonance.</extracomment>
    </message>
    <message id="KeyOuterBranch">
        <source>Ω + κ/2</source>
        <extracomment>The resonance diagram's key: Ω plus half the epicyclic frequency κ (dashed), whose crossing with Ωp is the outer Lindblad resonance.</extracomment>
    </message>
    <message id="KeyPatternSpeed">
        <source>Ωp Muster</source>
        <extracomment>The resonance diagram's key: the horizontal line at the density wave's pattern speed.</extracomment>
    </message>
    <message id="KeyCorotation">
        <source>Korotation</source>
        <extracomment>The resonance diagram's key: the ring where Ω = Ωp.</extracomment>
    </message>
    <message id="KeyLindblad">
        <source>ILR, OLR</source>
        <extracomment>The resonance diagram's key: the rings at the inner and outer Lindblad resonances, Ω ∓ κ/2 = Ωp; the astronomers' abbreviations.</extracomment>
    </message>
    <message id="KeyCorotationAt">
        <source>Korotation %1 kpc</source>
        <extracomment>The resonance diagram's key, its last lines: where corotation lies; %1 a radius with one decimal.</extracomment>
    </message>
    <message id="KeyInnerLindbladAt">
        <source>ILR %1 kpc</source>
        <extracomment>The same for an inner Lindblad resonance; a rising curve may have two.</extracomment>
    </message>
    <message id="KeyOuterLindbladAt">
        <source>OLR %1 kpc</source>
        <extracomment>The same for the outer Lindblad resonance.</extracomment>
    </message>
    <message id="KeyNoResonance">
        <source>keine Resonanz in der Scheibe</source>
        <extracomment>The resonance diagram's key when Ωp meets none of the three curves inside the disc.</extracomment>
    </message>
    <message id="PitchTitle">
        <source>Steigung der Arme über der Zeit</source>
        <extracomment>Heading above the diagram of the arms' pitch angle against the run's model time.</extracomment>
    </message>
    <message id="PitchTimeUnit">
        <source>Myr</source>
        <extracomment>The pitch diagram's time axis: millions of years, as astronomers write it.</extracomment>
    </message>
    <message id="PitchDegreesUnit">
        <source>Steigung (Grad)</source>
        <extracomment>The pitch diagram's vertical axis: the arms' pitch angle in degrees.</extracomment>
    </message>
    <message id="PitchKeyArms">
        <source>Arme bei %1 kpc</source>
        <extracomment>The pitch diagram's key: the arms' pitch measured from the stars at the radius %1, a number with one decimal.</extracomment>
    </message>
    <message id="PitchKeySpoke">
        <source>Speiche</source>
        <extracomment>The pitch diagram's key: the pitch of the marked spoke's stars.</extracomment>
    </message>
    <message id="PitchRadius">
        <source>gemessen bei (kpc)</source>
        <extracomment>Label of the box that sets the radius where the arms' pitch is measured.</extracomment>
    </message>
</context>
</TS>
