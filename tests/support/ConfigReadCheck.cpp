/*
 * Collects configuration reads that miss the provisioning table and turns them into a failure
 * text. install() makes judge() the watcher, which gathers names under gMutex. The hook it
 * registers joins those names and empties the list.
 */
#include "ConfigReadCheck.h"
#include "TestRegistry.h"

#include "model/core/ProvisioningKeyTable.h"

#include <QMutex>
#include <QSet>
#include <QStringList>

namespace orvelle::test {
namespace {
QMutex gMutex;
// Each entry is judged once a run; those of no row wait for the end of the class that read them.
QSet<QString> gJudged;
QStringList gUnlisted;

void judge(const std::string &section, const std::string &key) {
	const QString name = QString::fromStdString("[" + section + "] " + key);
	QMutexLocker guard(&gMutex);
	// gJudged is never emptied, so a later class reading the same unlisted entry is not blamed
	// again.
	if (gJudged.contains(name)) return;
	gJudged.insert(name);
	if (!ConfigReadCheck::hasRow(section, key)) gUnlisted << name;
}
} // namespace

void ConfigReadCheck::install() {
	kestrova::sim::watchConfigReads(&judge);
	registerAfterClass([] {
		QMutexLocker guard(&gMutex);
		if (gUnlisted.isEmpty()) return QString();
		const QString failure =
		    "its cores read configuration entries that have no row of the provisioning table: " + gUnlisted.join(", ");
		// Names left here would be reported against the next class too.
		gUnlisted.clear();
		return failure;
	});
}

kestrova::sim::ConfigReadWatcher ConfigReadCheck::watcher() {
	return &judge;
}

bool ConfigReadCheck::hasRow(const std::string &section, const std::string &key) {
	static const std::string ReadOnly = "/readonly";
	// "port/readonly" (13 characters, 9 of suffix) is looked up as "port"; a bare "/readonly"
	// stays whole.
	const bool readOnly =
	    key.size() > ReadOnly.size() && key.compare(key.size() - ReadOnly.size(), ReadOnly.size(), ReadOnly) == 0;
	return ProvisioningKeyTable::rowOf(section, readOnly ? key.substr(0, key.size() - ReadOnly.size()) : key);
}

} // namespace orvelle::test
