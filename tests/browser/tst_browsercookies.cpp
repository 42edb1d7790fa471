#include "browser/BrowserCookies.h"
#include "browser/BrowserCookiesPlugin.h"
#include "browser/CookieScratch.h"
#include "browser/SignInCookie.h"
#include "platform/BrowserKeyring.h"
#include "support/FakeClock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <openssl/evp.h>

namespace {

const QString claudeName = QStringLiteral("sessionKey");
const QString tokenName = QStringLiteral("__Secure-next-auth.session-token");
// The tests' "now" (FakeClock's start) and moments around it.
const QDateTime now(QDate(2026, 12, 6), QTime(12, 0), QTimeZone::utc());
const QDateTime later = now.addDays(30);
const QDateTime earlier = now.addDays(-1);

struct Cookie
{
    QString host;
    QString name;
    QByteArray value; // Firefox's value, or Chromium's encrypted_value unless `plain`
    QDateTime expires;
    bool plain = false;
    qint64 firefoxExpiryScale = 1; // 1000: the newer Firefox that counts milliseconds
};

class FakeKeyring final : public BrowserKeyring
{
public:
    Lookup answer{Lookup::Kind::notFound, {}, QStringLiteral("not there")};
    QStringList askedFor;
    Lookup safeStoragePassword(const QStringList &names) override
    {
        askedFor += names;
        return answer;
    }
};

// Chromium's encryption, written out independently of the code under test.
QByteArray chromiumEncrypt(const QByteArray &plain, const QByteArray &password, const QByteArray &version)
{
    unsigned char key[16];
    PKCS5_PBKDF2_HMAC_SHA1(password.constData(), int(password.size()), reinterpret_cast<const unsigned char *>("saltysalt"),
                           9, 1, 16, key);
    const QByteArray iv(16, ' ');
    EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(context, EVP_aes_128_cbc(), nullptr, key, reinterpret_cast<const unsigned char *>(iv.constData()));
    QByteArray out(plain.size() + 32, '\0');
    int written = 0;
    int last = 0;
    EVP_EncryptUpdate(context, reinterpret_cast<unsigned char *>(out.data()), &written,
                      reinterpret_cast<const unsigned char *>(plain.constData()), int(plain.size()));
    EVP_EncryptFinal_ex(context, reinterpret_cast<unsigned char *>(out.data()) + written, &last);
    EVP_CIPHER_CTX_free(context);
    out.truncate(written + last);
    return version + out;
}

QByteArray hostDigest(const QString &host)
{
    return QCryptographicHash::hash(host.toUtf8(), QCryptographicHash::Sha256);
}

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Runs `fill` on a fresh SQLite database at `path`.
void makeDatabase(const QString &path, const std::function<void(QSqlQuery &)> &fill)
{
    QDir().mkpath(QFileInfo(path).path());
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
        database.setDatabaseName(path);
        QVERIFY(database.open());
        QSqlQuery query(database);
        fill(query);
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("maker"));
}

void exec(QSqlQuery &query, const QString &sql, const QVariantList &values = {})
{
    QVERIFY2(query.prepare(sql), qPrintable(query.lastError().text()));
    for (const QVariant &value : values)
        query.addBindValue(value);
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
}

void createFirefoxTable(QSqlQuery &query)
{
    exec(query, QStringLiteral("CREATE TABLE moz_cookies (id INTEGER PRIMARY KEY, originAttributes TEXT NOT NULL DEFAULT '', "
                               "name TEXT, value TEXT, host TEXT, path TEXT, expiry INTEGER)"));
}

void insertFirefox(QSqlQuery &query, const Cookie &cookie)
{
    exec(query, QStringLiteral("INSERT INTO moz_cookies (name, value, host, path, expiry) VALUES (?, ?, ?, '/', ?)"),
         {cookie.name, QString::fromLatin1(cookie.value), cookie.host, cookie.expires.toSecsSinceEpoch() * cookie.firefoxExpiryScale});
}

void makeFirefoxCookies(const QString &path, const QList<Cookie> &cookies)
{
    makeDatabase(path, [&](QSqlQuery &query) {
        createFirefoxTable(query);
        for (const Cookie &cookie : cookies)
            insertFirefox(query, cookie);
    });
}

void makeChromiumCookies(const QString &path, const QList<Cookie> &cookies)
{
    makeDatabase(path, [&](QSqlQuery &query) {
        exec(query, QStringLiteral("CREATE TABLE cookies (creation_utc INTEGER, host_key TEXT, top_frame_site_key TEXT, name TEXT, "
                                   "value TEXT, encrypted_value BLOB, path TEXT, expires_utc INTEGER, has_expires INTEGER)"));
        for (const Cookie &cookie : cookies) {
            const qint64 expires = (cookie.expires.toMSecsSinceEpoch() + 11644473600000LL) * 1000;
            exec(query, QStringLiteral("INSERT INTO cookies VALUES (0, ?, '', ?, ?, ?, '/', ?, 1)"),
                 {cookie.host, cookie.name, cookie.plain ? QString::fromLatin1(cookie.value) : QString(),
                  cookie.plain ? QByteArray() : cookie.value, expires});
        }
    });
}

QString firefoxProfilesIni(const QStringList &sections)
{
    return QStringLiteral("[General]\nStartWithLastProfile=1\n\n") + sections.join(QLatin1Char('\n'));
}

QString profileSection(int number, const QString &name, const QString &path, bool relative = true)
{
    return QStringLiteral("[Profile%1]\nName=%2\nIsRelative=%3\nPath=%4\n").arg(number).arg(name).arg(relative ? 1 : 0).arg(path);
}

// A Firefox folder with one profile named "default" in `root`; returns its cookies.sqlite path.
QString firefoxProfile(const QString &root, const QString &name = QStringLiteral("default"),
                       const QString &folder = QStringLiteral("abcd.default"))
{
    writeFile(root + QStringLiteral("/profiles.ini"), firefoxProfilesIni({profileSection(0, name, folder)}).toUtf8());
    return root + QLatin1Char('/') + folder + QStringLiteral("/cookies.sqlite");
}

// A Chromium-family folder whose Local State names its profiles; returns the first's Cookies path.
QString chromiumProfile(const QString &root, const QString &id = QStringLiteral("Default"),
                        const QString &name = QStringLiteral("Person 1"))
{
    writeFile(root + QStringLiteral("/Local State"),
              QStringLiteral(R"({"profile":{"info_cache":{"%1":{"name":"%2"}}}})").arg(id, name).toUtf8());
    return root + QLatin1Char('/') + id + QStringLiteral("/Network/Cookies");
}

QStringList labels(const std::vector<BrowserProfile> &profiles)
{
    QStringList found;
    for (const BrowserProfile &profile : profiles)
        found.append(profile.label());
    found.sort();
    return found;
}

QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

// The value when one is expected, else a failure of the expected kind and no value.
bool importedAsExpected(const CookieImport &imported, const QString &value, CookieFailure::Kind failure)
{
    [&] {
        if (value.isEmpty()) {
            QVERIFY(imported.failure);
            QCOMPARE(imported.failure->kind, failure);
            QVERIFY(!imported.value);
        } else {
            QVERIFY2(!imported.failure, qPrintable(imported.failure ? imported.failure->message : QString()));
            QCOMPARE(imported.value, value);
        }
    }();
    return !QTest::currentTestFailed();
}

} // namespace

Q_DECLARE_METATYPE(QList<Cookie>)
Q_DECLARE_METATYPE(CookieFailure::Kind)
Q_DECLARE_METATYPE(Provider)
Q_DECLARE_METATYPE(BrowserKeyring::Lookup)

// Reading sign-in cookies from synthetic browser profiles in a temporary home.
class TestBrowserCookies : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QTemporaryDir m_scratch;
    FakeClock m_clock{now};
    FakeKeyring m_keyring;

    BrowserProfiles::Home home() const { return {m_home.path(), m_home.filePath(QStringLiteral("config"))}; }
    BrowserCookies cookies() { return BrowserCookies(home(), &m_keyring, m_clock, m_scratch.path()); }

private slots:
    void init()
    {
        QDir(m_home.path()).removeRecursively();
        QDir().mkpath(m_home.path());
        m_keyring = FakeKeyring();
        m_clock.current = now;
    }

    void findsProfilesWhereEachInstallKeepsThem_data()
    {
        QTest::addColumn<QString>("profilesFolder");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("label");
        QTest::newRow("Firefox") << ".mozilla/firefox" << "firefox" << "Firefox (default)";
        QTest::newRow("Firefox in XDG_CONFIG_HOME") << "config/mozilla/firefox" << "firefox" << "Firefox (default)";
        QTest::newRow("Firefox Flatpak") << ".var/app/org.mozilla.firefox/.mozilla/firefox" << "firefox" << "Firefox Flatpak (default)";
        QTest::newRow("Firefox Flatpak, XDG folder") << ".var/app/org.mozilla.firefox/config/mozilla/firefox" << "firefox"
                                                     << "Firefox Flatpak (default)";
        QTest::newRow("Firefox Snap") << "snap/firefox/common/.mozilla/firefox" << "firefox" << "Firefox Snap (default)";
        QTest::newRow("LibreWolf") << ".librewolf" << "firefox" << "LibreWolf (default)";
        QTest::newRow("Chromium") << "config/chromium" << "chromium" << "Chromium (Person 1)";
        QTest::newRow("Chromium Snap") << "snap/chromium/common/chromium" << "chromium" << "Chromium Snap (Person 1)";
        QTest::newRow("Chrome Flatpak") << ".var/app/com.google.Chrome/config/google-chrome" << "chromium"
                                        << "Google Chrome Flatpak (Person 1)";
        QTest::newRow("Brave") << "config/BraveSoftware/Brave-Browser" << "chromium" << "Brave (Person 1)";
        QTest::newRow("Edge") << "config/microsoft-edge" << "chromium" << "Microsoft Edge (Person 1)";
    }

    void findsProfilesWhereEachInstallKeepsThem()
    {
        QFETCH(QString, profilesFolder);
        QFETCH(QString, family);
        QFETCH(QString, label);
        const QString root = m_home.filePath(profilesFolder);
        if (family == QLatin1String("firefox"))
            makeFirefoxCookies(firefoxProfile(root), {});
        else
            makeChromiumCookies(chromiumProfile(root), {});
        QCOMPARE(labels(BrowserProfiles::find(home())), QStringList{label});
    }

    void profilesIndexNamesEveryProfile()
    {
        // Two Firefox profiles (one outside the folder), one without a database; Chromium's older
        // place for the database, and a profile Local State does not name.
        const QString root = m_home.filePath(QStringLiteral(".mozilla/firefox"));
        const QString elsewhere = m_home.filePath(QStringLiteral("elsewhere/work"));
        writeFile(root + QStringLiteral("/profiles.ini"),
                  firefoxProfilesIni({profileSection(0, QStringLiteral("default-release"), QStringLiteral("a.default-release")),
                                      profileSection(1, QStringLiteral("work"), elsewhere, false),
                                      profileSection(2, QStringLiteral("empty"), QStringLiteral("c.empty"))})
                      .toUtf8());
        makeFirefoxCookies(root + QStringLiteral("/a.default-release/cookies.sqlite"), {});
        makeFirefoxCookies(elsewhere + QStringLiteral("/cookies.sqlite"), {});
        const QString chromium = m_home.filePath(QStringLiteral("config/chromium"));
        chromiumProfile(chromium, QStringLiteral("Profile 1"), QStringLiteral("Work"));
        makeChromiumCookies(chromium + QStringLiteral("/Profile 1/Cookies"), {});
        makeChromiumCookies(chromium + QStringLiteral("/Profile 2/Network/Cookies"), {});
        // The same folder reached through a link counts once.
        QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("config/mozilla"))));
        QVERIFY(QFile::link(root, m_home.filePath(QStringLiteral("config/mozilla/firefox"))));
        QCOMPARE(labels(BrowserProfiles::find(home())),
                 (QStringList{QStringLiteral("Chromium (Work)"), QStringLiteral("Firefox (default-release)"),
                              QStringLiteral("Firefox (work)")}));
    }

    void firefoxSignIns_data()
    {
        QTest::addColumn<Provider>("provider");
        QTest::addColumn<QList<Cookie>>("stored");
        QTest::addColumn<QString>("value");
        QTest::addColumn<CookieFailure::Kind>("failure");
        const auto none = CookieFailure::Kind::noBrowser; // unused when a value is expected
        QTest::newRow("domain cookie") << Provider::claude << QList<Cookie>{{".claude.ai", claudeName, "sk-ant-sid01-abc", later}}
                                       << "sk-ant-sid01-abc" << none;
        QTest::newRow("host cookie") << Provider::claude << QList<Cookie>{{"claude.ai", claudeName, "sk-ant-sid01-host", later}}
                                     << "sk-ant-sid01-host" << none;
        QTest::newRow("expiry in milliseconds")
            << Provider::claude << QList<Cookie>{{".claude.ai", claudeName, "sk-ms", later, false, 1000}} << "sk-ms" << none;
        QTest::newRow("valid one before an expired one")
            << Provider::claude
            << QList<Cookie>{{".claude.ai", claudeName, "sk-old", earlier}, {"claude.ai", claudeName, "sk-new", later}}
            << "sk-new" << none;
        QTest::newRow("expired") << Provider::claude << QList<Cookie>{{".claude.ai", claudeName, "sk-old", earlier}} << QString()
                                 << CookieFailure::Kind::expired;
        QTest::newRow("another site's cookie")
            << Provider::claude
            << QList<Cookie>{{".claude.ai.example", claudeName, "sk-x", later}, {".claude.ai", "other", "sk-y", later}}
            << QString() << CookieFailure::Kind::noCookie;
        QTest::newRow("whole token") << Provider::openAI << QList<Cookie>{{".chatgpt.com", tokenName, "eyJwhole", later}}
                                     << "eyJwhole" << none;
        QTest::newRow("split token with a gap")
            << Provider::openAI
            << QList<Cookie>{{".chatgpt.com", tokenName + ".2", "C3", later}, {".chatgpt.com", tokenName + ".0", "eyJA1", later},
                             {".chatgpt.com", tokenName + ".10", "stray", later}, {".chatgpt.com", tokenName + ".1", "B2", later}}
            << QString() << CookieFailure::Kind::noCookie;
        QTest::newRow("split token in order")
            << Provider::openAI
            << QList<Cookie>{{".chatgpt.com", tokenName + ".2", "C3", later}, {".chatgpt.com", tokenName + ".0", "eyJA1", later},
                             {".chatgpt.com", tokenName + ".1", "B2", later}}
            << "eyJA1B2C3" << none;
        QTest::newRow("split token with a part expired")
            << Provider::openAI
            << QList<Cookie>{{".chatgpt.com", tokenName + ".0", "eyJA1", later}, {".chatgpt.com", tokenName + ".1", "B2", earlier}}
            << QString() << CookieFailure::Kind::expired;
        QTest::newRow("split token missing its first part")
            << Provider::openAI << QList<Cookie>{{".chatgpt.com", tokenName + ".1", "B2", later}} << QString()
            << CookieFailure::Kind::noCookie;
    }

    void firefoxSignIns()
    {
        QFETCH(Provider, provider);
        QFETCH(QList<Cookie>, stored);
        QFETCH(QString, value);
        QFETCH(CookieFailure::Kind, failure);
        makeFirefoxCookies(firefoxProfile(m_home.filePath(QStringLiteral(".mozilla/firefox"))), stored);

        const CookieImport imported = cookies().import(provider, QStringLiteral("firefox"));
        if (!importedAsExpected(imported, value, failure))
            return;
        if (!value.isEmpty())
            QCOMPARE(imported.source->label(), QStringLiteral("Firefox (default)"));
        // A scan finds the profile with an expired or valid sign-in, never with a broken one.
        const CookieScan scan = cookies().scan(provider);
        const bool listed = !value.isEmpty() || failure == CookieFailure::Kind::expired;
        QCOMPARE(scan.candidates.size(), listed ? 1u : 0u);
        if (listed)
            QCOMPARE(scan.candidates.front().expired, value.isEmpty());
        if (value.isEmpty())
            QCOMPARE(SignInCookie::nothingToImport(scan, provider).kind, failure);
    }

    void chromiumSignIns_data()
    {
        QTest::addColumn<Provider>("provider");
        QTest::addColumn<QList<Cookie>>("stored");
        QTest::addColumn<BrowserKeyring::Lookup>("keyring");
        QTest::addColumn<QString>("value");
        QTest::addColumn<CookieFailure::Kind>("failure");
        const QByteArray password = "k3yr1ng-pa55";
        const BrowserKeyring::Lookup found{BrowserKeyring::Lookup::Kind::found, password, {}};
        const BrowserKeyring::Lookup wrong{BrowserKeyring::Lookup::Kind::found, "not-the-password", {}};
        const BrowserKeyring::Lookup locked{BrowserKeyring::Lookup::Kind::locked, {}, QStringLiteral("locked")};
        const BrowserKeyring::Lookup missing{BrowserKeyring::Lookup::Kind::unavailable, {}, QStringLiteral("no keyring")};
        const auto none = CookieFailure::Kind::noBrowser;
        const QByteArray value = "sk-ant-sid01-chromium_value-0123456789";
        const QList<Cookie> v11{{".claude.ai", claudeName, chromiumEncrypt(value, password, "v11"), later}};

        QTest::newRow("v10") << Provider::claude
                             << QList<Cookie>{{".claude.ai", claudeName, chromiumEncrypt(value, "peanuts", "v10"), later}}
                             << missing << QString::fromLatin1(value) << none;
        QTest::newRow("v11") << Provider::claude << v11 << found << QString::fromLatin1(value) << none;
        QTest::newRow("v11 with the host's digest")
            << Provider::claude
            << QList<Cookie>{{".claude.ai", claudeName, chromiumEncrypt(hostDigest(".claude.ai") + value, password, "v11"), later}}
            << found << QString::fromLatin1(value) << none;
        QTest::newRow("v11, wrong password") << Provider::claude << v11 << wrong << QString() << CookieFailure::Kind::wrongKey;
        QTest::newRow("v11, keyring locked") << Provider::claude << v11 << locked << QString() << CookieFailure::Kind::keyringLocked;
        QTest::newRow("v11, no keyring") << Provider::claude << v11 << missing << QString()
                                         << CookieFailure::Kind::keyringUnavailable;
        QTest::newRow("v11 under an empty password, no keyring")
            << Provider::claude << QList<Cookie>{{".claude.ai", claudeName, chromiumEncrypt(value, "", "v11"), later}} << missing
            << QString::fromLatin1(value) << none;
        QTest::newRow("unencrypted") << Provider::claude << QList<Cookie>{{"claude.ai", claudeName, value, later, true}} << missing
                                     << QString::fromLatin1(value) << none;
        QTest::newRow("v12, a portal's key")
            << Provider::claude << QList<Cookie>{{".claude.ai", claudeName, "v12" + QByteArray(16, 'x'), later}} << found
            << QString() << CookieFailure::Kind::portalKey;
        QTest::newRow("unknown encryption")
            << Provider::claude << QList<Cookie>{{".claude.ai", claudeName, "v99" + QByteArray(16, 'x'), later}} << found
            << QString() << CookieFailure::Kind::unreadable;
        QTest::newRow("split token, each part with its digest")
            << Provider::openAI
            << QList<Cookie>{{"chatgpt.com", tokenName + ".1", chromiumEncrypt(hostDigest("chatgpt.com") + "part-two", password, "v11"), later},
                             {"chatgpt.com", tokenName + ".0", chromiumEncrypt(hostDigest("chatgpt.com") + "eyJpart-one.", password, "v11"), later}}
            << found << "eyJpart-one.part-two" << none;
    }

    void chromiumSignIns()
    {
        QFETCH(Provider, provider);
        QFETCH(QList<Cookie>, stored);
        QFETCH(BrowserKeyring::Lookup, keyring);
        QFETCH(QString, value);
        QFETCH(CookieFailure::Kind, failure);
        makeChromiumCookies(chromiumProfile(m_home.filePath(QStringLiteral("config/google-chrome"))), stored);
        m_keyring.answer = keyring;

        const CookieImport imported = cookies().import(provider, QStringLiteral("chrome:Person 1"));
        if (!importedAsExpected(imported, value, failure))
            return;
        // The keyring is asked once at most, for Chrome's own name.
        QVERIFY(m_keyring.askedFor.isEmpty() || m_keyring.askedFor == QStringList{QStringLiteral("Chrome")});
        // Listing never needs the keyring.
        m_keyring.askedFor.clear();
        QCOMPARE(cookies().scan(provider).candidates.size(), 1u);
        QVERIFY(m_keyring.askedFor.isEmpty());
    }

    void signInOnlyInTheWriteAheadLogIsFound()
    {
        const QString database = firefoxProfile(m_home.filePath(QStringLiteral(".mozilla/firefox")));
        const QTemporaryDir workshop;
        const QString building = workshop.filePath(QStringLiteral("cookies.sqlite"));
        QVERIFY(QDir().mkpath(QFileInfo(database).path()));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("wal"));
            db.setDatabaseName(building);
            QVERIFY(db.open());
            QSqlQuery query(db);
            exec(query, QStringLiteral("PRAGMA journal_mode=WAL"));
            exec(query, QStringLiteral("PRAGMA wal_autocheckpoint=0"));
            createFirefoxTable(query);
            exec(query, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            insertFirefox(query, {".claude.ai", claudeName, "sk-in-the-log", later});
            // As a running browser leaves them: the sign-in is in the log, not yet in the database.
            for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
                QVERIFY(QFile::copy(building + suffix, database + suffix));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("wal"));
        QVERIFY(QFileInfo(database + QStringLiteral("-wal")).size() > 0);

        QCOMPARE(cookies().import(Provider::claude, QStringLiteral("firefox")).value, QStringLiteral("sk-in-the-log"));
        QFile::remove(database + QStringLiteral("-wal"));
        QFile::remove(database + QStringLiteral("-shm"));
        QCOMPARE(cookies().import(Provider::claude, QStringLiteral("firefox")).failure->kind, CookieFailure::Kind::noCookie);
    }

    void originalIsLeftAsItWasAndTheCopyIsGone()
    {
        const QString database = firefoxProfile(m_home.filePath(QStringLiteral(".mozilla/firefox")));
        makeFirefoxCookies(database, {{".claude.ai", claudeName, "sk-kept", later}});
        writeFile(database + QStringLiteral("-wal"), {});
        const QDateTime old = now.addYears(-1);
        for (const QString &suffix : {QString(), QStringLiteral("-wal")}) {
            QFile file(database + suffix);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        const auto bytes = [&](const QString &suffix) {
            QFile file(database + suffix);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
        };
        const QByteArray before = bytes({});
        const QStringList filesBefore = filesUnder(QFileInfo(database).path());

        QCOMPARE(cookies().import(Provider::claude, QStringLiteral("firefox")).value, QStringLiteral("sk-kept"));
        QCOMPARE(cookies().scan(Provider::claude).candidates.size(), 1u);

        QCOMPARE(bytes({}), before);
        QCOMPARE(bytes(QStringLiteral("-wal")), QByteArray());
        QCOMPARE(QFileInfo(database).lastModified(), old);
        QCOMPARE(QFileInfo(database + QStringLiteral("-wal")).lastModified(), old);
        QCOMPARE(filesUnder(QFileInfo(database).path()), filesBefore); // no journal or lock file left beside it
        QCOMPARE(filesUnder(m_scratch.path()), QStringList());
    }

    void unreadableDatabaseIsSaidSo()
    {
        QCOMPARE(SignInCookie::nothingToImport(cookies().scan(Provider::claude), Provider::claude).kind,
                 CookieFailure::Kind::noBrowser);
        writeFile(firefoxProfile(m_home.filePath(QStringLiteral(".mozilla/firefox"))), QByteArray(4096, 'x'));
        const CookieScan scan = cookies().scan(Provider::claude);
        QCOMPARE(scan.problems.size(), 1u);
        QCOMPARE(scan.problems.front().kind, CookieFailure::Kind::unreadable);
        QCOMPARE(SignInCookie::nothingToImport(scan, Provider::claude).kind, CookieFailure::Kind::unreadable);
        QCOMPARE(cookies().import(Provider::claude, QStringLiteral("firefox")).failure->kind, CookieFailure::Kind::unreadable);
        QCOMPARE(filesUnder(m_scratch.path()), QStringList());
    }

    void leftoversOfEndedImportsAreRemovedAtStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minutesLater");
        QTest::addColumn<bool>("removed");
        // No process ever has the id pid_max.
        QFile pidMax(QStringLiteral("/proc/sys/kernel/pid_max"));
        QVERIFY(pidMax.open(QIODevice::ReadOnly));
        const QString ended = QStringLiteral("quotabar-cookies-%1-Ab12Cd").arg(pidMax.readAll().trimmed());
        const QString running = QStringLiteral("quotabar-cookies-%1-Ab12Cd").arg(QCoreApplication::applicationPid());
        QTest::newRow("process ended") << ended << 0 << true;
        QTest::newRow("process running") << running << 0 << false;
        QTest::newRow("process id used again") << running << 16 << true;
        QTest::newRow("another program's") << QStringLiteral("quotabar-cookies-x") << 60 << false;
        QTest::newRow("a link of that name") << QStringLiteral("link:") + ended << 60 << false;
        QTest::newRow("as an import names it") << QString() << 16 << true;
    }

    void leftoversOfEndedImportsAreRemovedAtStart()
    {
        QFETCH(QString, name);
        QFETCH(int, minutesLater);
        QFETCH(bool, removed);
        const QTemporaryDir base;
        const QTemporaryDir elsewhere;
        writeFile(elsewhere.filePath(QStringLiteral("kept")), "x");
        if (name.isEmpty()) {
            QTemporaryDir made = CookieScratch::create(base.path());
            made.setAutoRemove(false);
            name = QFileInfo(made.path()).fileName();
        }
        if (name.startsWith(QLatin1String("link:")))
            QVERIFY(QFile::link(elsewhere.path(), base.filePath(name.mid(5))));
        else
            writeFile(base.filePath(name + QStringLiteral("/cookies.sqlite")), "copy");
        const QStringList before = filesUnder(base.path());
        const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(minutesLater * 60);
        QCOMPARE(CookieScratch::removeLeftovers(base.path(), start), removed ? 1 : 0);
        QCOMPARE(filesUnder(base.path()), removed ? QStringList() : before);
        QCOMPARE(filesUnder(elsewhere.path()), QStringList{elsewhere.filePath(QStringLiteral("kept"))});
    }

    void browserArgument_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("value");
        QTest::addColumn<CookieFailure::Kind>("failure");
        const auto none = CookieFailure::Kind::noBrowser;
        QTest::newRow("longest-lasting profile") << "firefox" << "sk-work" << none;
        QTest::newRow("profile by name") << "firefox:default" << "sk-default" << none;
        QTest::newRow("profile by folder") << "Firefox:w.work" << "sk-work" << none;
        QTest::newRow("sandboxed install") << "firefox-flatpak:d.default" << "sk-flatpak" << none;
        QTest::newRow("unknown profile") << "firefox:nope" << QString() << CookieFailure::Kind::unknownProfile;
        QTest::newRow("unknown browser") << "netscape" << QString() << CookieFailure::Kind::unknownBrowser;
        QTest::newRow("browser not installed") << "brave" << QString() << CookieFailure::Kind::noBrowser;
    }

    void browserArgument()
    {
        QFETCH(QString, argument);
        QFETCH(QString, value);
        QFETCH(CookieFailure::Kind, failure);
        const QString root = m_home.filePath(QStringLiteral(".mozilla/firefox"));
        writeFile(root + QStringLiteral("/profiles.ini"),
                  firefoxProfilesIni({profileSection(0, QStringLiteral("default"), QStringLiteral("d.default")),
                                      profileSection(1, QStringLiteral("work"), QStringLiteral("w.work"))})
                      .toUtf8());
        makeFirefoxCookies(root + QStringLiteral("/d.default/cookies.sqlite"), {{".claude.ai", claudeName, "sk-default", later}});
        makeFirefoxCookies(root + QStringLiteral("/w.work/cookies.sqlite"),
                           {{".claude.ai", claudeName, "sk-work", later.addDays(1)}});
        // A Flatpak install's profile of the same folder name, lasting longest: a plain name is the other install.
        makeFirefoxCookies(firefoxProfile(m_home.filePath(QStringLiteral(".var/app/org.mozilla.firefox/.mozilla/firefox")),
                                          QStringLiteral("default"), QStringLiteral("d.default")),
                           {{".claude.ai", claudeName, "sk-flatpak", later.addDays(2)}});
        const CookieImport imported = cookies().import(Provider::claude, argument);
        QCOMPARE(imported.value.value_or(QString()), value);
        if (value.isEmpty())
            QCOMPARE(imported.failure->kind, failure);
    }

    // The panel program reads the browsers through the built plugin, which finds them from the
    // environment; without the plugin, the scan and the import say why.
    void readsThroughThePlugin_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("plugin") << QStringLiteral(QUOTABAR_PLUGIN_DIR) << true;
        QTest::newRow("none") << QStringLiteral("/nonexistent") << false;
    }

    void readsThroughThePlugin()
    {
        QFETCH(QString, folder);
        QFETCH(bool, loaded);
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home().configHome));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_scratch.path()));
        makeFirefoxCookies(firefoxProfile(m_home.filePath(QStringLiteral(".mozilla/firefox"))),
                           {{".claude.ai", claudeName, "sk-ant-sid01-plugin", later}});
        const BrowserCookiesPlugin plugin(folder, &m_keyring, m_clock);

        const CookieScan scan = plugin.scan(Provider::claude);
        QCOMPARE(scan.candidates.size(), loaded ? 1u : 0u);
        const CookieImport imported = plugin.import(Provider::claude, loaded ? scan.candidates.front().profile : BrowserProfile{});
        QCOMPARE(imported.value.value_or(QString()), loaded ? QStringLiteral("sk-ant-sid01-plugin") : QString());
        if (!loaded) {
            QCOMPARE(scan.problems.size(), 1u);
            QVERIFY(scan.problems.front().message.startsWith(QStringLiteral("The browser import could not be loaded: ")));
            QCOMPARE(imported.failure->message, scan.problems.front().message);
        }
    }
};

QTEST_GUILESS_MAIN(TestBrowserCookies)
#include "tst_browsercookies.moc"
