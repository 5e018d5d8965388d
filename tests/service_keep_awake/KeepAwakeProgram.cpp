// A program that keeps the computer awake as the agent runner does, on the system bus its
// environment names, and quits when its input ends: how soon it is gone then tells whether the
// bus held its exit.
#include "service/OrvellePowerAssertion.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <unistd.h>

int main(int argc, char *argv[]) {
	QCoreApplication application(argc, argv);
	OrvellePowerAssertion assertion;
	assertion.create();
	QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
	QObject::connect(&input, &QSocketNotifier::activated, &application, [&application] {
		char byte;
		if (::read(STDIN_FILENO, &byte, 1) <= 0) application.quit();
	});
	return application.exec();
}
