#!/usr/bin/env python3
"""Writes the seeds of the lan_datagram fuzz target into fuzz/corpus/lan_datagram/ (see lan_datagram.cpp)."""
import json
import os
import struct

OWN = 0x1111111111111111
PEER = 0x2222222222222222
GROUP = b"lv.vesk.Vesk"
HELLO, BYE, PAYLOAD, ACK = 1, 2, 3, 4
POSTED = 1
FROM_PEER, TO_GROUP = 1, 2


def frame(kind, sender, receiver=0, seq=0, payload=b"", flags=0, group=GROUP):
    return (b"VESK" + bytes([1, kind, flags, len(group)]) + group + struct.pack(">QQIH", sender, receiver, seq,
                                                                                len(payload)) + payload)


def message(command="GameCommand.ADD_MESSAGE", sender=PEER, reciever=""):
    return json.dumps({"id": None, "type": "MessageType.COMMAND", "timestamp": None, "sender": "%016x" % sender,
                       "reciever": reciever, "data": {"command": command, "txt": "labdien"}}).encode()


def chunk(control, datagram, ticks=0):
    return bytes([control | (ticks << 2)]) + struct.pack(">H", len(datagram)) + datagram


def data(seq, body, flags=POSTED):
    return frame(PAYLOAD, PEER, OWN, seq, body, flags)


seeds = {
    "posted_message": chunk(FROM_PEER, data(1, message())),
    "directed_message": chunk(FROM_PEER, data(1, message(reciever="%016x" % OWN), flags=0)),
    "out_of_order_and_duplicate": chunk(FROM_PEER, data(2, message())) + chunk(FROM_PEER, data(1, message())) +
                                  chunk(FROM_PEER, data(1, message())),
    "forged_sender_in_message": chunk(FROM_PEER, data(1, message(sender=0x3333333333333333))),
    "from_a_stranger": chunk(0, data(1, message())),
    "for_another_member": chunk(FROM_PEER, frame(PAYLOAD, PEER, 0x4444444444444444, 1, message())),
    "hello_ack_bye": chunk(FROM_PEER | TO_GROUP, frame(HELLO, PEER)) + chunk(FROM_PEER, frame(ACK, PEER, OWN, 1)) +
                     chunk(FROM_PEER | TO_GROUP, frame(BYE, PEER)),
    "silence_then_data": chunk(FROM_PEER, frame(HELLO, PEER, OWN), ticks=63) + chunk(FROM_PEER, data(1, message())),
    "other_group": chunk(FROM_PEER | TO_GROUP, frame(HELLO, 0x5555555555555555, group=b"other")),
    "malformed_json": chunk(FROM_PEER, data(1, b"{\"type\": ")),
}

folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "lan_datagram")
os.makedirs(folder, exist_ok=True)
for name, content in seeds.items():
    with open(os.path.join(folder, name), "wb") as out:
        out.write(content)
