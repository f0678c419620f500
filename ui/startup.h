#pragma once

#include <string>
#include <vector>

#include "handlers/lesson.h"

class QApplication;
class QString;

// The language of every text, then the lesson given on the command line (the options after
// the program's name): the language is the one named by --lang, or else the user's settings
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); Qt's own dialogs speak it too, and Qt's numbers are
// written in it (Latin digits, its decimal mark), whatever the system's locale. Called once the
// application object exists and before anything shows a text. The site's address given with
// --adresse (handlers/lessonlink.h) goes to siteAddress, when given; a bad one is a message of
// the reading.
sternwirbel::LessonReading ChooseLanguageAndLesson(const std::vector<std::string>& arguments,
                                                   QString* siteAddress = nullptr);

// Everything set on the application before the main window is made: name, version, icon,
// the accessible interfaces (accessiblefactory.h), fonts and the visual style (an error box when
// the style is missing; start-up goes on).
void PrepareApplication(QApplication& application);
