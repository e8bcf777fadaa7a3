#pragma once

#include "configtext.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <optional>
#include <vector>

class QTcpSocket;

namespace Tessaro {

// A light as the daemon runs it, from its answer to "get lights".
struct DaemonLight
{
    QByteArray name;
    double vscan[2] = {};
    double hscan[2] = {};
};

// Reads what the daemon answers to "hello" and "get lights", bytes as they come. Everything it
// says is bounded: 100,000 lights, 64 KiB a line and 48 MiB in all (the lights at some 500
// bytes each, far more than a light's line takes).
class DaemonReplies
{
public:
    static constexpr qsizetype MaxLine = qsizetype(64) * 1024;
    static constexpr qsizetype MaxLights = 100000;
    static constexpr qsizetype MaxBytes = qsizetype(48) * 1024 * 1024;

    // Takes the next bytes; gives what is wrong with them, after which nothing more is read.
    std::optional<QString> feed(QByteArrayView bytes);

    bool helloReceived() const { return m_step > Step::Hello; }
    bool lightsReceived() const { return m_step == Step::Done; }
    const std::vector<DaemonLight> &lights() const { return m_lights; }

private:
    enum class Step : unsigned char { Hello, LightsHeader, Lights, Done, Failed };
    std::optional<QString> line(QByteArrayView text);

    Step m_step = Step::Hello;
    QByteArray m_pending; // a line not yet ended
    qsizetype m_bytes = 0;
    qsizetype m_expected = 0;
    std::vector<DaemonLight> m_lights;
};

// A colour of a light, each part 0 to 1.
struct LightColour
{
    float red = 0, green = 0, blue = 0;
    friend bool operator==(const LightColour &, const LightColour &) = default;
};

inline constexpr LightColour Black{0, 0, 0};

// A session with the running daemon through its client protocol: it says hello, learns the
// lights the daemon runs, takes the lights over at priority 128 and gives them back (every light
// black, priority 255, connection closed) when it ends. Nothing here waits: every step answers a
// signal of the socket.
class DaemonClient : public QObject
{
    Q_OBJECT

public:
    static constexpr int AnswerMilliseconds = 3000;
    static constexpr int TestPriority = 128;

    explicit DaemonClient(QObject *parent = nullptr);
    ~DaemonClient() override;

    // Connects; ready() follows once the daemon's lights are known, or failed() says why not.
    void open(const QString &host, quint16 port);
    // Turns every light off, gives the lights back and closes; closed() follows.
    void close();
    // The same, waiting up to a second for the lines to leave: for a program that is ending.
    void closeNow();
    bool isReady() const { return m_state == State::Ready; }
    // Whether the daemon answered the greeting in this session (or the last, once it failed).
    bool answered() const { return m_replies.helloReceived(); }
    // Whether a session is being opened or is open (not failed, not closed).
    bool isActive() const { return m_state != State::Idle && m_state != State::Closing; }
    QString address() const;
    const std::vector<DaemonLight> &lights() const { return m_replies.lights(); }

    // Shows these colours, by index into lights(); every other light is black. Only the lights
    // whose colour changes are sent.
    void show(const std::vector<std::pair<int, LightColour>> &lit);

Q_SIGNALS:
    void ready();
    void failed(const QString &message);
    void closed();

private:
    enum class State : unsigned char { Idle, Connecting, Greeting, Ready, Closing };
    void onConnected();
    void onReadyRead();
    void onError();
    void fail(const QString &message);
    void send(const QByteArray &line);
    void setColour(size_t light, LightColour colour);

    QTcpSocket *m_socket;
    QTimer m_answerTimer;
    State m_state = State::Idle;
    QString m_host;
    quint16 m_port = 0;
    DaemonReplies m_replies;
    std::vector<LightColour> m_shown; // what the daemon shows now, once the lights are taken over
    bool m_tookOver = false;
    QByteArray m_outgoing;
};

// "host", "host:port", "[v6 address]:port" or a bare v6 address; the port defaults to the
// daemon's. Nothing for an empty host or a port outside 1 to 65535.
struct DaemonAddress
{
    QString host;
    quint16 port = DaemonPort;
};

// Where the daemon of a new file Tessaro writes listens: "127.0.0.1:19333".
QString defaultDaemonAddress();
// Where a client reaches the daemon that runs a file, as "host:port": its [global] interface and
// port as the daemon reads them (the last of each), this machine where it listens on every
// interface, the daemon's own port where the file names none.
QString daemonAddressOf(const ConfigFile &file);
// The same for the layout in force: a file's own lights run with that file's [global], the
// fields' layout with the interface and port the fields write.
QString daemonAddressOf(const Settings &settings);
std::optional<DaemonAddress> parseDaemonAddress(const QString &text);

// Whether the host is this machine, where the daemon of the file Tessaro writes listens.
bool isLocalHost(const QString &host);

// The SSH tunnel that reaches a daemon listening on another machine's 127.0.0.1.
QString tunnelAdvice(const QString &host, quint16 port);

} // namespace Tessaro
