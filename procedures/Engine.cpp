/*
 * Keeps one tracker operation running at a time and reports its end through the caller's done. An
 * operation method builds a Procedure as a child of the engine, registers it with run() and only
 * then starts it; the exit question goes through runExit() and lives beside it. The procedures
 * work on the link, receive state and handler gathered in m_parts. A newer operation makes run()
 * abandon the older one and close the link, while stop() closes the link and leaves the procedure
 * to notice at its next step.
 */
#include "procedures/Engine.h"

#include "link/Link.h"
#include "procedures/ExitProcedure.h"
#include "procedures/ExitRequests.h"
#include "procedures/ProcedureView.h"
#include "procedures/ReadConfig.h"
#include "procedures/Receive.h"
#include "procedures/Settling.h"
#include "procedures/StartUp.h"
#include "procedures/StatusTexts.h"
#include "procedures/Verify.h"
#include "procedures/WriteConfig.h"

#include <cstdio>
#include <cstdlib>

namespace ve715 {

namespace {

// Only the kind is set; the other members keep their defaults, so a superseded caller gets no
// partial results.
template <typename T> T superseded()
{
    T outcome;
    outcome.kind = Outcome::Kind::Superseded;
    return outcome;
}

} // namespace

void endProcessNow()
{
    // _Exit() runs no destructors or atexit handlers and need not flush streams, so buffered
    // output could be lost without this.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

Engine::Engine(Link &link, Clock &clock, FieldValues &fields, ProcedureView &view,
    std::function<void()> endProgram)
    : m_link(link)
    , m_fields(fields)
    , m_view(view)
    , m_receiveHandler(fields, m_rx)
    , m_run(view)
    , m_parts { .link = link,
        .clock = clock,
        .view = view,
        .fields = fields,
        .rx = m_rx,
        .handler = m_receiveHandler,
        .run = m_run,
        .portChosen = false,
        .readBeforeWrite = true,
        .backedUpDevice = {} }
    , m_endProgram(endProgram ? std::move(endProgram) : endProcessNow)
{
    QObject::connect(
        &m_link, &Link::received, this, [this] { receiveFrom(m_link, m_receiveHandler, m_rx); });
    QObject::connect(&m_link, &Link::lost, this, &Engine::onLost);
}

// QObject deletes its children only after the engine's members are destroyed, so procedures that
// work on m_rx or m_run have to be deleted here first.
Engine::~Engine()
{
    // Nothing is told of an end that nobody waits for any more.
    m_superseded = nullptr;
    if (m_running)
        m_running->abandon();
    if (m_exit)
        m_exit->abandon();
    // Before the parts they work on go.
    qDeleteAll(findChildren<Procedure *>(Qt::FindDirectChildrenOnly));
}

void Engine::run(
    Procedure *procedure, std::function<void()> finished, std::function<void()> superseded)
{
    // The newer one opens the link afresh, as it would after the older one's end.
    if (m_running) {
        supersedeRunning();
        m_link.close();
    }
    m_running = procedure;
    m_superseded = std::move(superseded);
    // Connected before the caller starts the procedure, so an end inside start() is caught too.
    // The slot is freed before finished() runs, which lets a done callback start the next
    // operation without superseding this one. deleteLater() keeps the procedure alive while
    // finished() reads its outcome.
    QObject::connect(
        procedure, &Procedure::finished, this, [this, procedure, finished = std::move(finished)] {
            if (m_running == procedure) {
                m_running = nullptr;
                m_superseded = nullptr;
            }
            procedure->deleteLater();
            finished();
        });
}

void Engine::supersedeRunning()
{
    if (!m_running)
        return;
    Procedure *older = m_running;
    // Taken out before it is called, so the callback finds no running procedure. Closing the link
    // is left to run().
    const std::function<void()> superseded = std::exchange(m_superseded, nullptr);
    m_running = nullptr;
    older->abandon();
    older->deleteLater();
    if (superseded)
        superseded();
}

void Engine::probePorts()
{
    // Qualified, since the member of the same name hides the free function.
    ve715::probePorts(m_view);
}

// The link went away (cable pulled) under a read: said at once, with a new read offered on
// the button; the running read ends at its next look at the link.
void Engine::onLost()
{
    // With nothing running or another type of procedure the casts give null. A write counts only
    // while it is reading.
    const auto *write = qobject_cast<WriteConfig *>(m_running);
    const bool reading = qobject_cast<ReadConfig *>(m_running) || qobject_cast<Verify *>(m_running)
        || (write && write->isReading());
    if (!m_run.isRunning() || !reading)
        return;
    m_view.setStatusText(status::linkLost(m_link));
    m_run.offerNewRead();
}

void Engine::stop()
{
    m_run.offerNewRead();
    m_link.close();
    m_run.enableReadButton();
    // The stopped procedure winds down at its next step; the buttons are free again.
    m_run.release();
}

void Engine::readConfig(Done<ReadOutcome> done)
{
    // The open link, not m_running, decides that this call means stop. Its done gets Stopped at
    // once; the procedure being stopped reports later through its own.
    if (m_link.isOpen()) {
        stop();
        ReadOutcome outcome;
        outcome.kind = Outcome::Kind::Stopped;
        return done(outcome);
    }
    auto *read = new ReadConfig(m_parts, this);
    run(
        read, [read, done] { done(read->outcome()); }, [done] { done(superseded<ReadOutcome>()); });
    read->start();
}

void Engine::verify(const FieldValues &intended, Done<VerifyOutcome> done)
{
    auto *verify = new Verify(m_parts, this);
    run(
        verify, [verify, done] { done(verify->outcome()); },
        [done] { done(superseded<VerifyOutcome>()); });
    verify->start(intended);
}

void Engine::writeConfig(Done<Outcome> done)
{
    auto *write = new WriteConfig(m_parts, this);
    run(
        write, [write, done] { done(write->outcome()); }, [done] { done(superseded<Outcome>()); });
    write->start();
}

void Engine::exit(Done<Outcome> done)
{
    runExit(status::ExitButtonQuestion(), std::move(done));
}

void Engine::closeRequested(Done<Outcome> done)
{
    runExit(status::CloseBoxQuestion(), std::move(done));
}

void Engine::runExit(const QString &question, Done<Outcome> done)
{
    // One question at a time: an Exit click or a close request while one is open is refused.
    if (m_exit)
        return done(superseded<Outcome>());
    // Not passed to run(), so a running procedure goes on under the question; the callback lets
    // the exit supersede it.
    auto *exit = new ExitProcedure(
        m_parts, m_endProgram, [this] { supersedeRunning(); }, this);
    m_exit = exit;
    QObject::connect(exit, &Procedure::finished, this, [this, exit, done] {
        m_exit = nullptr;
        exit->deleteLater();
        done(exit->outcome());
    });
    exit->start(question);
}

// Expects no operation to be running, because run() would supersede it and close the link just
// opened here.
void Engine::openPort(Done<Outcome> done)
{
    Outcome outcome;
    if (!m_link.open()) {
        outcome.kind = Outcome::Kind::LinkFailed;
        outcome.linkError = m_link.lastError();
        outcome.port = m_link.portName();
        return done(outcome);
    }
    m_view.setStatusText(status::portOpen(m_link.portName()));
    auto *settling = new Settling(m_parts.clock, m_view, m_link, this);
    run(
        settling,
        [this, settling, done] {
            Outcome settled;
            if (!settling->settled())
                judgeClosedLink(settled, m_link);
            done(settled);
        },
        [done] { done(superseded<Outcome>()); });
    settling->start();
}

void Engine::readExchange(const ReadExchange::Request &request, Done<ReadOutcome> done)
{
    auto *exchange = new ReadExchange(m_parts, this);
    // Shared because the exchange can fill it after this method has returned; the finished
    // callback keeps it alive until then.
    auto outcome = std::make_shared<ReadOutcome>();
    run(
        exchange, [outcome, done] { done(*outcome); }, [done] { done(superseded<ReadOutcome>()); });
    exchange->start(*outcome, m_fields, request);
}

// This name hides QObject::connect, hence the qualified signal connections in this class. With
// attempts at 3, four setup requests can go out: an answer to the third is taken up by one more.
void Engine::connect(int attempts, Done<Outcome> done)
{
    ReadExchange::Request request;
    request.halves = ReadExchange::Halves::ConnectOnly;
    request.attempts = attempts;
    request.last = LastAnswer::Honoured;
    request.recordReply = false;
    readExchange(request, [done](const ReadOutcome &outcome) { done(outcome); });
}

void Engine::read(int attempts, Done<ReadOutcome> done)
{
    ReadExchange::Request request;
    request.attempts = attempts;
    request.last = LastAnswer::Honoured;
    readExchange(request, std::move(done));
}

void Engine::readBack(Done<ReadOutcome> done)
{
    ReadExchange::Request request;
    request.halves = ReadExchange::Halves::DisplayOnly;
    readExchange(request, std::move(done));
}

void Engine::write(FieldValues &fields, Done<Outcome> done)
{
    auto *commands = new FieldCommands(m_parts, this);
    auto outcome = std::make_shared<Outcome>();
    run(
        commands, [outcome, done] { done(*outcome); }, [done] { done(superseded<Outcome>()); });
    commands->start(fields, m_rx.okLines, *outcome);
}

void Engine::sendExitRequests(std::function<void(int sent)> done)
{
    auto *requests = new ExitRequests(m_parts.clock, m_link, this);
    // When superseded it reports 0, whatever had gone out by then.
    run(
        requests, [requests, done] { done(requests->sent()); }, [done] { done(0); });
    requests->start();
}

} // namespace ve715
