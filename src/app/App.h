// The application object: one per process, owner of the core thread.
#pragma once

#include "app/Constants.h"
#include "tool/AbstractObject.h"

#include <QApplication>
#include <QLocale>
#include <atomic>

class DefaultTranslatorCore;
class QTranslator;
class Thread;

class App : public QApplication, public AbstractObject {
	Q_OBJECT
public:
	App(int &argc, char *argv[]);
	~App() override;

	// The running App, null before it exists and once it is being destroyed. Any thread.
	static App *getInstance();
	// The core thread of the running App, null without one. Any thread.
	static Thread *getKestrovaThread();

	bool notify(QObject *receiver, QEvent *event) override;

	void init();
	// Registers the program's singletons and types with the QML type system.
	void initCppInterfaces();
	// Ends the core thread and waits for it.
	void clean();

	// Locale, fonts and login item (AppLocale.cpp).
	// Installs the English catalogue and the system language's, system language first.
	void initLocale();
	// The same for a given system locale and catalogue folder; may run again (tests).
	void initLocale(const QLocale &systemLocale, const QString &catalogueDir);
	// An empty name stands for the system locale. Catalogues are not changed.
	void setLocale(QString locale);
	QLocale getLocale() const;
	QString getLocaleAsString() const;
	void initFonts();
	// Whether the program starts with the user's session (an XDG autostart entry).
	bool autoStartEnabled();
	void setAutoStart(bool enabled);
	bool getAutoStart() const;

signals:
	void localeChanged();

private:
	Thread *mKestrovaThread = nullptr;
	DefaultTranslatorCore *mTranslator = nullptr;		 // system language
	DefaultTranslatorCore *mDefaultTranslator = nullptr; // English
	QLocale mLocale = QLocale::system();
	bool mAutoStart = false;
	static std::atomic<App *> gInstance;
	static std::atomic<Thread *> gKestrovaThread;
	DECLARE_ABSTRACT_OBJECT
};

// Loads the catalogue of a locale (falling back from "fr_FR" to "fr") into translator, installs
// it and makes the locale the default. False when no catalogue was found or installed.
bool installLocale(App &app, QTranslator &translator, const QLocale &locale,
				   const QString &catalogueDir = Constants::LanguagePath);
