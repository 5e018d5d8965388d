// Debian's slapd on 127.0.0.1 for the LDAP tests: a temporary cn=config (made with slapadd -n0)
// with an mdb database, a few people, and the test authority's server certificate for StartTLS.
// Readable by bound users only. Started on a free port by the constructor, stopped by the
// destructor. Without the binaries, available() is false and why() says so.
#pragma once

#include "LoopbackPort.h"

#include "WaitLimit.h"
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace platform_test {

// Builds a small LDAP directory offline, then serves it for the lifetime of the object. The
// constructor turns two LDIF texts into a configuration and a database with slapadd, launches
// slapd over the result and polls the port until it accepts. The first failure leaves its reason
// in mWhy and ends the work. available() reads only that string, so it tells how construction
// went, not whether the process still runs.
class SlapdServer {
public:
	static constexpr const char *Base = "dc=orvelle,dc=test";
	static constexpr const char *AdminDn = "cn=admin,dc=orvelle,dc=test";
	static constexpr const char *AdminPassword = "admin-secret";

	// The people: Ada (SIP address in mail), Bob (a bare user in uid), and an entry whose
	// name is a filter fragment.
	explicit SlapdServer(const QString &certsDir) {
		mSlapd = find("slapd");
		mSlapadd = find("slapadd");
		if (mSlapd.isEmpty() || mSlapadd.isEmpty()) {
			mWhy = "slapd is not installed (scripts/install-deps.sh installs it)";
			return;
		}
		const QString config = mDir.filePath("slapd.d");
		QDir().mkpath(config);
		// The mdb backend does not create its olcDbDirectory, so the folder has to exist before
		// slapadd loads the people.
		QDir().mkpath(mDir.filePath("db"));
		write("config.ldif", configLdif(certsDir));
		write("people.ldif", peopleLdif());
		// The order matters: -n0 fills the configuration, which defines database 1, and -n1 then
		// loads the people into that database. slapadd writes the files directly, without a bind
		// or access rules. When either call fails, run() has already set mWhy.
		if (!run(mSlapadd, {"-n0", "-F", config, "-l", mDir.filePath("config.ldif")}) ||
		    !run(mSlapadd, {"-n1", "-F", config, "-l", mDir.filePath("people.ldif")}))
			return;
		mPort = freeLoopbackPort();
		mProcess.setProcessChannelMode(QProcess::MergedChannels);
		// Passing -d, even with level 0, keeps slapd in the foreground; otherwise it would detach
		// and mProcess would lose the server the destructor has to stop. url() is also the
		// listener address, so mPort must be set by now.
		mProcess.start(mSlapd, {"-h", url(), "-F", config, "-d", "0"});
		if (!mProcess.waitForStarted(orvelle::test::waitLimit(10000))) {
			mWhy = "slapd did not start";
			return;
		}
		for (QDeadlineTimer deadline(orvelle::test::waitLimit(10000));
		     !deadline.hasExpired() && !acceptsOnLoopback(mPort);)
			QTest::qWait(50);
		if (!acceptsOnLoopback(mPort)) mWhy = "slapd does not answer: " + QString::fromLocal8Bit(mProcess.readAll());
	}
	~SlapdServer() {
		if (mProcess.state() == QProcess::NotRunning) return;
		mProcess.terminate();
		if (!mProcess.waitForFinished(orvelle::test::waitLimit(5000))) mProcess.kill();
		mProcess.waitForFinished(orvelle::test::waitLimit(5000));
	}

	bool available() const {
		return mWhy.isEmpty();
	}
	QString why() const {
		return mWhy;
	}
	QString url() const {
		return QString("ldap://127.0.0.1:%1/").arg(mPort);
	}

private:
	static QString find(const QString &name) {
		// These folders replace the PATH search, since an ordinary user's PATH often lacks the
		// sbin folders.
		return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/local/sbin", "/sbin"});
	}
	void write(const QString &name, const QByteArray &content) {
		QFile file(mDir.filePath(name));
		if (file.open(QIODevice::WriteOnly)) file.write(content);
	}
	bool run(const QString &program, const QStringList &arguments) {
		QProcess process;
		process.setProcessChannelMode(QProcess::MergedChannels);
		process.start(program, arguments);
		// The exit code has a meaning only after a normal exit. A program that does not start, or
		// outlasts the limit, also ends up in the failure branch.
		if (process.waitForFinished(orvelle::test::waitLimit(30000)) && process.exitStatus() == QProcess::NormalExit &&
		    process.exitCode() == 0)
			return true;
		mWhy = program + " failed: " + QString::fromLocal8Bit(process.readAll());
		return false;
	}
	QByteArray configLdif(const QString &certs) const {
		const QString schema = "/etc/ldap/schema/";
		return QString("dn: cn=config\n"
		               "objectClass: olcGlobal\n"
		               "cn: config\n"
		               "olcTLSCACertificateFile: %1/ca.pem\n"
		               "olcTLSCertificateFile: %1/server.pem\n"
		               "olcTLSCertificateKeyFile: %1/server.key\n"
		               "\n"
		               "dn: cn=module{0},cn=config\n"
		               "objectClass: olcModuleList\n"
		               "cn: module{0}\n"
		               "olcModulePath: /usr/lib/ldap\n"
		               "olcModuleLoad: back_mdb\n"
		               "\n"
		               "dn: cn=schema,cn=config\n"
		               "objectClass: olcSchemaConfig\n"
		               "cn: schema\n"
		               "\n"
		               "include: file://%2core.ldif\n"
		               "\n"
		               "include: file://%2cosine.ldif\n"
		               "\n"
		               "include: file://%2inetorgperson.ldif\n"
		               "\n"
		               "dn: olcDatabase={0}config,cn=config\n"
		               "objectClass: olcDatabaseConfig\n"
		               "olcDatabase: {0}config\n"
		               "olcAccess: {0}to * by * none\n"
		               "\n"
		               "dn: olcDatabase={1}mdb,cn=config\n"
		               "objectClass: olcDatabaseConfig\n"
		               "objectClass: olcMdbConfig\n"
		               "olcDatabase: {1}mdb\n"
		               "olcSuffix: %3\n"
		               "olcRootDN: %4\n"
		               "olcRootPW: %5\n"
		               "olcDbDirectory: %6\n"
		               "olcAccess: {0}to * by users read by anonymous auth by * none\n")
		    .arg(certs, schema, Base, AdminDn, AdminPassword, mDir.filePath("db"))
		    .toUtf8();
	}
	static QByteArray peopleLdif() {
		// The suffix entry comes first because the others need their parent. No person has a
		// userPassword, so a simple bind with a password uses AdminDn, which needs no entry of its
		// own. Put unescaped into (cn=VALUE), the name of odd gives (cn=*)(uid=*), two conditions
		// instead of one value. The mail of nina has a password part after the user, as a SIP URI
		// may.
		return QByteArray("dn: dc=orvelle,dc=test\n"
		                  "objectClass: dcObject\n"
		                  "objectClass: organization\n"
		                  "o: Orvelle\n"
		                  "dc: orvelle\n"
		                  "\n"
		                  "dn: uid=ada,dc=orvelle,dc=test\n"
		                  "objectClass: inetOrgPerson\n"
		                  "uid: ada\n"
		                  "cn: Ada Lovelace\n"
		                  "sn: Lovelace\n"
		                  "mail: sip:ada@sip.orvelle.test\n"
		                  "\n"
		                  "dn: uid=bob,dc=orvelle,dc=test\n"
		                  "objectClass: inetOrgPerson\n"
		                  "uid: bob\n"
		                  "cn: Bob Stone\n"
		                  "sn: Stone\n"
		                  "\n"
		                  "dn: uid=nina,dc=orvelle,dc=test\n"
		                  "objectClass: inetOrgPerson\n"
		                  "uid: nina\n"
		                  "cn: Nina Ray\n"
		                  "sn: Ray\n"
		                  "mail: sip:nina:secret@sip.orvelle.test\n"
		                  "\n"
		                  "dn: uid=odd,dc=orvelle,dc=test\n"
		                  "objectClass: inetOrgPerson\n"
		                  "uid: odd\n"
		                  "cn: *)(uid=*\n"
		                  "sn: Odd\n");
	}

	QTemporaryDir mDir;
	QString mSlapd;
	QString mSlapadd;
	QString mWhy;
	quint16 mPort = 0;
	QProcess mProcess;
};

} // namespace platform_test
