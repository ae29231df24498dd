#!/usr/bin/env python3
"""A TCP forwarder that behaves like a distant server: every byte arrives a fixed delay later in
each direction, each direction's link carries at most a given rate (shared by all connections),
and the connections opened are counted.

    latency-proxy.py --listen 127.0.0.1:PORT --target 127.0.0.1:PORT [--delay-ms 50]
                     [--rate-mbit 0] [--stats FILE]

FILE gets one JSON line {"connections": N, "bytes_down": N, "bytes_up": N} after every change
of the connection count and every second while bytes flow. Loopback only."""

import argparse
import asyncio
import json
import os
import time

CHUNK = 64 * 1024


class Link:
    """One direction of the path: serialises chunks at the rate, then adds the delay."""

    def __init__(self, rate_bytes, delay):
        self.rate = rate_bytes
        self.delay = delay
        self.free_at = 0.0

    def arrival(self, size):
        now = time.monotonic()
        start = max(now, self.free_at)
        if self.rate > 0:
            self.free_at = start + size / self.rate
        else:
            self.free_at = start
        return self.free_at + self.delay


class Stats:
    def __init__(self, path):
        self.path = path
        self.connections = 0
        self.down = 0
        self.up = 0
        self.written_at = 0.0

    def write(self, force=False):
        if not self.path:
            return
        now = time.monotonic()
        if not force and now - self.written_at < 1.0:
            return
        self.written_at = now
        temporary = self.path + ".tmp"
        with open(temporary, "w") as out:
            json.dump({"connections": self.connections, "bytes_down": self.down,
                       "bytes_up": self.up}, out)
            out.write("\n")
        os.replace(temporary, self.path)


async def pump(reader, writer, link, stats, downstream):
    queue = asyncio.Queue()

    async def deliver():
        while True:
            item = await queue.get()
            if item is None:
                break
            at, data = item
            pause = at - time.monotonic()
            if pause > 0:
                await asyncio.sleep(pause)
            writer.write(data)
            await writer.drain()
        try:
            writer.write_eof()
        except (OSError, RuntimeError):
            pass

    task = asyncio.create_task(deliver())
    try:
        while True:
            data = await reader.read(CHUNK)
            if not data:
                break
            if downstream:
                stats.down += len(data)
            else:
                stats.up += len(data)
            stats.write()
            await queue.put((link.arrival(len(data)), data))
    except (ConnectionError, OSError):
        pass
    await queue.put((link.arrival(0), b""))
    await queue.put(None)
    try:
        await task
    except (ConnectionError, OSError):
        pass


async def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--listen", required=True)
    parser.add_argument("--target", required=True)
    parser.add_argument("--delay-ms", type=float, default=50.0)
    parser.add_argument("--rate-mbit", type=float, default=0.0, help="0: no cap")
    parser.add_argument("--stats")
    options = parser.parse_args()
    listen_host, listen_port = options.listen.rsplit(":", 1)
    target_host, target_port = options.target.rsplit(":", 1)
    if listen_host != "127.0.0.1" or target_host != "127.0.0.1":
        parser.error("loopback only")
    rate = options.rate_mbit * 1e6 / 8
    delay = options.delay_ms / 1000.0
    down = Link(rate, delay)
    up = Link(rate, delay)
    stats = Stats(options.stats)
    stats.write(force=True)

    async def accept(client_reader, client_writer):
        stats.connections += 1
        stats.write(force=True)
        try:
            server_reader, server_writer = await asyncio.open_connection(target_host,
                                                                         int(target_port))
        except OSError:
            client_writer.close()
            return
        await asyncio.gather(pump(client_reader, server_writer, up, stats, False),
                             pump(server_reader, client_writer, down, stats, True))
        for w in (client_writer, server_writer):
            w.close()
        stats.write(force=True)

    server = await asyncio.start_server(accept, listen_host, int(listen_port))
    async with server:
        await server.serve_forever()


if __name__ == "__main__":
    try:
        asyncio.run(main())
    except KeyboardInterrupt:
        pass
